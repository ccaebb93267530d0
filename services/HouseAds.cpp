/*
 * Decides when the game's own advert is due and builds its card out of scene objects. Show
 * re-checks IsLoaded, stamps the time and creates a root object that carries the canvas, the
 * texts, the close button and a HouseAdvert component. Button and back key both end in
 * HouseAdvert::Close, which destroys that root and raises the provider's event through a pointer.
 * The reference to the root is what tells the provider whether a card is up.
 */
#include "services/HouseAds.h"

#include "localization/MirroredLayout.h"
#include "localization/TranslatedLabel.h"
#include "platform/core/Engine.h"
#include "platform/storage/ResourceStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "uikit/UiKit.h"

#include <tuple>

using platform::SceneObject;

bool HouseAds::IsLoaded() const {
    if (Showing())
        return false;
    const double now = m_engine.GetTime().UnscaledTime();
    // Wins and the first delay gate only the first advert; afterwards the interval alone counts.
    // With the default 180, an advert shown at 200 seconds makes the next one ready at 380.
    if (!m_shownOnce)
        return m_wins >= m_winsBeforeFirst && now >= m_firstDelay;
    return now - m_lastShown >= m_interval;
}

SceneObject* HouseAds::Advert() const {
    // A card already marked for destruction counts as gone, so Showing turns false without waiting
    // for the object's removal.
    SceneObject* advert = m_advert.Get();
    return advert && !advert->DestroyPending() ? advert : nullptr;
}

void HouseAds::Show() {
    if (!IsLoaded())
        return;
    m_shownOnce = true;
    // The interval runs from the opening of the card, so time spent looking at it counts towards
    // the next one.
    m_lastShown = m_engine.GetTime().UnscaledTime();

    SceneObject& root = m_engine.GetScene().CreateObject("HouseAdvert");
    m_advert.Reset(&root);
    root.AddComponent<platform::Canvas>().sortingOrder = m_sortingOrder;
    auto& advert = root.AddComponent<HouseAdvert>();
    // The card keeps a bare pointer to this event, so the provider must outlive it.
    advert.onClosed = &OnClosed;
    // Without an event system the close button could never be pressed.
    if (!platform::EventSystem::Current())
        root.AddComponent<platform::EventSystem>();

    // Full screen and opaque to taps: nothing below hears the pointer while the card shows.
    UiKit::Backdrop(root, "Blocker", nullptr, {0.09f, 0.06f, 0.05f, 0.94f});
    platform::Image& art = UiKit::Backdrop(
        root, "Picture", m_engine.GetFacilities().GetResources().LoadSprite("Sprites/ad_house"));
    art.preserveAspect = true;
    art.raycastTarget = false;

    // Dark bands under the texts keep them readable over the bright art.
    for (const auto& [anchor, y, height] :
         {std::tuple{platform::Vector2{0.5f, 1}, -110.0f, 150.0f},
          std::tuple{platform::Vector2{0.5f, 0}, 150.0f, 110.0f}}) {
        UiKit::Picture(root, "Band", {anchor, {0, y}, {1600, height}}, nullptr,
                       {0.24f, 0.14f, 0.07f, 0.6f})
            .raycastTarget = false;
    }

    UiKit::TextLabel(root, "Title", {{0.5f, 1}, {0, -110}, {1300, 120}},
                     Localization::TranslatedLabel::TextOr("advert_title", "Coming soon"), 84,
                     UiKit::WHITE, UiKit::Weight::Bold);
    UiKit::TextLabel(root, "Message", {{0.5f, 0}, {0, 150}, {1300, 140}},
                     Localization::TranslatedLabel::TextOr("advert_message",
                                                           "New desert packs are on their way!"),
                     52, UiKit::WHITE, UiKit::Weight::Regular);

    platform::Button& close = UiKit::PlainButton(
        root, "AdvertCloseButton", {{1, 1}, {-90, -90}, {120, 120}},
        m_engine.GetFacilities().GetResources().LoadSprite("Sprites/button_round"));
    close.onClick.Subscribe(&advert, &HouseAdvert::Close);
    UiKit::Glyph(close.Owner(), "Glyph", 66,
                 m_engine.GetFacilities().GetResources().LoadSprite("Sprites/icon_close"));
    Localization::MirrorForReadingDirection(root);
}

void HouseAdvert::Close() {
    // Button and back key may both arrive before the object is gone; this keeps onClosed to one
    // call per card.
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
