/*
 * Awake binds the image on the object and Start loads the sprite for the manager's tag, by which
 * time the manager's own Awake has chosen it.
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
    Localization::LanguageManager* manager = Localization::LanguageManager::Instance();
    if (!manager)
        throw Localization::Exceptions::NoInstance();
    const std::string& tag = manager->LanguageTag();
    platform::Log::Info(tag);
    if (!image)
        throw std::logic_error("A translated image needs an image on its object: " +
                               Owner().Name());
    // The tag is that of the loaded text file, so while the manager is debugging, a `file` of
    // "flag" asks for "flag_dbg".
    image->sprite = GetEngine().GetFacilities().GetResources().LoadSprite(file + tag);
}
