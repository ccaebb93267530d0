#include "services/HouseAds.h"

#include "localization/LanguageManager.h"
#include "localization/MirroredLayout.h"
#include "localization/TranslatedLabel.h"
#include "platform/core/Engine.h"
#include "platform/storage/ResourceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <exception>
#include <tuple>

using platform::Image;
using platform::RectTransform;
using platform::SceneObject;
using platform::Text;

namespace {

platform::Sprite LoadSprite(platform::Engine& engine, const std::string& path) {
    try {
        return engine.GetResources().LoadSprite(path);
    } catch (const std::exception&) {
        return nullptr; // the card still works as plain colour and text
    }
}

RectTransform& Place(SceneObject& object, platform::Vector2 anchor, platform::Vector2 position,
                     platform::Vector2 size) {
    auto& rt = object.AddComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = anchor;
    rt.anchoredPosition = position;
    rt.sizeDelta = size;
    return rt;
}

Text& Caption(SceneObject& object, const std::string& text, float size, bool bold) {
    auto& label = object.AddComponent<Text>();
    label.text = text;
    label.fontSize = size;
    if (Localization::LanguageManager::Instance())
        label.font = Localization::LanguageManager::GetFont();
    label.font.bold = bold;
    return label;
}

} // namespace

bool HouseAds::IsLoaded() const {
    if (Showing())
        return false;
    const double now = m_engine.GetTime().UnscaledTime();
    if (!m_shownOnce)
        return m_wins >= m_winsBeforeFirst && now >= m_firstDelay;
    return now - m_lastShown >= m_interval;
}

SceneObject* HouseAds::Advert() const {
    SceneObject* advert = m_advert.Get();
    return advert && !advert->DestroyPending() ? advert : nullptr;
}

void HouseAds::Show() {
    if (!IsLoaded())
        return;
    m_shownOnce = true;
    m_lastShown = m_engine.GetTime().UnscaledTime();

    platform::Scene& scene = m_engine.GetScene();
    SceneObject& root = scene.CreateObject("HouseAdvert");
    m_advert.Reset(&root);
    root.AddComponent<platform::Canvas>().sortingOrder = m_sortingOrder;
    auto& advert = root.AddComponent<HouseAdvert>();
    advert.onClosed = &OnClosed;
    // Without an event system the close button could never be pressed.
    if (!platform::EventSystem::Current())
        root.AddComponent<platform::EventSystem>();

    // Full screen and opaque to taps: nothing below hears the pointer while the card shows.
    SceneObject& blocker = scene.CreateObject("Blocker", &root);
    blocker.AddComponent<RectTransform>().Stretch();
    blocker.AddComponent<Image>().color = {0.09f, 0.06f, 0.05f, 0.94f};

    SceneObject& picture = scene.CreateObject("Picture", &root);
    picture.AddComponent<RectTransform>().Stretch();
    auto& art = picture.AddComponent<Image>();
    art.sprite = LoadSprite(m_engine, "Sprites/ad_house");
    art.preserveAspect = true;
    art.raycastTarget = false;
    if (!art.sprite)
        picture.SetActive(false);

    // Dark bands under the texts keep them readable over the bright art.
    for (const auto& [anchor, y, height] :
         {std::tuple{platform::Vector2{0.5f, 1}, -110.0f, 150.0f},
          std::tuple{platform::Vector2{0.5f, 0}, 150.0f, 110.0f}}) {
        SceneObject& band = scene.CreateObject("Band", &root);
        Place(band, anchor, {0, y}, {1600, height});
        auto& shade = band.AddComponent<Image>();
        shade.color = {0.24f, 0.14f, 0.07f, 0.6f};
        shade.raycastTarget = false;
    }

    SceneObject& title = scene.CreateObject("Title", &root);
    Place(title, {0.5f, 1}, {0, -110}, {1300, 120});
    Caption(title, Localization::TranslatedLabel::TextOr("advert_title", "Coming soon"), 84, true);

    SceneObject& message = scene.CreateObject("Message", &root);
    Place(message, {0.5f, 0}, {0, 150}, {1300, 140});
    Caption(message,
            Localization::TranslatedLabel::TextOr("advert_message",
                                                  "New desert packs are on their way!"),
            52, false);

    SceneObject& close = scene.CreateObject("AdvertCloseButton", &root);
    Place(close, {1, 1}, {-90, -90}, {120, 120});
    close.AddComponent<Image>().sprite = LoadSprite(m_engine, "Sprites/button_round");
    auto& button = close.AddComponent<platform::Button>();
    button.onClick.Subscribe(&advert, &HouseAdvert::Close);
    SceneObject& glyph = scene.CreateObject("Glyph", &close);
    Place(glyph, {0.5f, 0.5f}, {0, 0}, {66, 66});
    auto& cross = glyph.AddComponent<Image>();
    cross.sprite = LoadSprite(m_engine, "Sprites/icon_close");
    cross.raycastTarget = false;
    Localization::MirrorForReadingDirection(root);
}

void HouseAdvert::Close() {
    if (Owner().DestroyPending())
        return;
    Owner().GetScene().Destroy(Owner());
    if (onClosed)
        onClosed->Invoke();
}

void HouseAdvert::LateUpdate() {
    // Like the system adverts on phones, the back key dismisses the card.
    if (GetEngine().GetInput().BackKeyDown())
        Close();
}
