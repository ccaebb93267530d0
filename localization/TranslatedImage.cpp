/*
 * Loads the sprite whose path is the component's file name plus the current language tag and puts
 * it on the image found in Awake. Start does this once and then registers the same update for
 * language changes.
 */
#include "localization/TranslatedImage.h"

#include "localization/Exceptions.h"
#include "localization/LanguageManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/storage/ResourceStore.h"

#include <stdexcept>

void TranslatedImage::Awake() {
    image.Reset(GetComponent<platform::Image>());
}

void TranslatedImage::Start() {
    UpdateImage();
    Localization::LanguageManager::FollowChanges(*this, [this] { UpdateImage(); });
}

void TranslatedImage::UpdateImage() {
    Localization::LanguageManager* manager = Localization::LanguageManager::Instance();
    // These two checks stand outside the try block, so a missing manager or image reaches the
    // caller, while a failed load ends in the log.
    if (!manager)
        throw Localization::Exceptions::NoInstance();
    if (!image)
        throw std::logic_error("A translated image needs an image on its object: " +
                               Owner().Name());
    // A language without its picture shows none, and stops no other follower of the change.
    try {
        image->sprite =
            GetEngine().GetFacilities().GetResources().LoadSprite(file + manager->LanguageTag());
    } catch (const std::exception& e) {
        platform::Log::Error(e.what());
        image->sprite = nullptr;
    }
}
