/*
 * Shows an advert if one is loaded; otherwise the offer lapses.
 */
#include "flow/AdvertPacing.h"

#include "platform/AdProvider.h"

void AdvertPacing::Offer() {
    platform::AdProvider& ads = m_engine.GetFacilities().GetAds();
    if (ads.IsLoaded())
        ads.Show();
}
