/*
 * Shows an advert at once if the current engine's provider has one loaded.
 */
#include "services/AdsShow.h"

#include "platform/AdProvider.h"
#include "platform/core/Engine.h"

void AdsShow::ShowAd() {
    Request();
}

void AdsShow::Request() {
    platform::AdProvider& ads = platform::Engine::Current().GetFacilities().GetAds();
    if (ads.IsLoaded())
        ads.Show();
}
