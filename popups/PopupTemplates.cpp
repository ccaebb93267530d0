/*
 * Builds the object trees of the default popups, and the root that carries their factory. Default
 * picks the kind's Build function and wraps it, so that running the template on an empty root
 * makes the frame, labels and buttons, attaches the view component, points its fields at those
 * parts and finally mirrors the tree for the reading direction. Popup and wide button sizes are
 * set in OrientationLayout callbacks, which run once while building and again when the screen's
 * shape changes.
 */
#include "popups/PopupTemplates.h"

#include "audio/AudioController.h"
#include "localization/MirroredLayout.h"
#include "localization/TranslatedLabel.h"
#include "platform/AdProvider.h"
#include "platform/core/Engine.h"
#include "platform/storage/ResourceStore.h"
#include "platform/ui/Canvas.h"
#include "popups/PopupAd.h"
#include "popups/PopupFactory.h"
#include "presentation/OrientationLayout.h"
#include "uikit/UiKit.h"

using platform::Button;
using platform::SceneObject;
using platform::Text;
using platform::Vector2;
using UiKit::Weight;

namespace {

// On a phone held sideways a canvas unit is small and the screen wide: a popup takes more of
// it, so that a long text at the smallest letters still fits (Russian), and its buttons grow
// and move apart in proportion.
constexpr Vector2 SIZE{800, 560}, SIDEWAYS_SIZE{1040, 680};
constexpr float BUTTON_WIDTH = 320, SIDEWAYS_BUTTON_WIDTH = 380;

// Both tests are needed: a large screen in landscape keeps the normal sizes, and so does the
// default Shape, with which a new layout first runs.
bool Sideways(const OrientationLayout::Shape& shape) {
    return shape.phone && !shape.portrait;
}

// Goes through the current engine at each call, so one must be running whenever a template is
// built.
platform::Sprite LoadArt(const std::string& name) {
    return platform::Engine::Current().GetFacilities().GetResources().LoadSprite("Sprites/" + name);
}

// Plain pointers to labels that belong to the popup's tree, used only to pass them from Body to
// Holders during a build.
struct Parts {
    Text* title = nullptr;
    Text* message = nullptr;
};

// Frame, title and message shared by every kind. `messageInset` makes room on the left for an
// icon.
Parts Body(SceneObject& root, float messageInset = 0) {
    platform::RectTransform& rect = UiKit::PlaceOn(root, {.size = SIZE});
    // The callback keeps a reference to the root's own rect. The title and message are anchored to
    // the root's edges, so they widen with it and need no callback of their own.
    root.AddComponent<OrientationLayout>().AddShaped(
        [&rect](const OrientationLayout::Shape& shape) {
            rect.sizeDelta = Sideways(shape) ? SIDEWAYS_SIZE : SIZE;
        });
    UiKit::Backdrop(root, "Frame", LoadArt("popup_frame"));
    Parts parts;
    // Below the frame's gloss stripe, which reaches 68 units down.
    parts.title = &UiKit::TextLabel(root, "Title",
                                    {.anchor = {0, 1},
                                     .position = {0, -72},
                                     .size = {-240, 84},
                                     .pivot = {0.5f, 1},
                                     .anchorMax = Vector2{1, 1}},
                                    "", 54, UiKit::INK, Weight::Bold);
    // A little below the title's box, so that a two-line title and a full message (in
    // Russian on a phone) keep apart.
    parts.message = &UiKit::TextLabel(root, "Message",
                                      {.anchor = {0, 0},
                                       .position = {messageInset / 2, -1},
                                       .size = {-140 - messageInset, -310},
                                       .anchorMax = Vector2{1, 1}},
                                      "", 36, UiKit::INK, Weight::Regular);
    return parts;
}

Button& WideButton(SceneObject& root, const std::string& name, Vector2 position,
                   const std::string& text) {
    Button& button = UiKit::PlainButton(root, name,
                                        // 108 units a side: 48 points on an upright phone.
                                        {.anchor = {0.5f, 0},
                                         .position = position,
                                         .size = {BUTTON_WIDTH, 108},
                                         .pivot = {0.5f, 0}},
                                        LoadArt("button_primary"));
    platform::RectTransform& rect = *button.Owner().GetComponent<platform::RectTransform>();
    // The callback works from the unmirrored position each time and overwrites x, so it has to
    // apply the mirrored sign itself; without that, a change of shape would put the button back on
    // the left-to-right side. Only width and x change, never height or y.
    button.Owner().AddComponent<OrientationLayout>().AddShaped(
        [&rect, position](const OrientationLayout::Shape& shape) {
            // The offset grows by the same ratio as the width: a button at 180 moves to 180 x 380
            // / 320 = 213.75, and the gap within a pair at -180 and 180 goes from 40 to 47.5
            // units.
            const float width = Sideways(shape) ? SIDEWAYS_BUTTON_WIDTH : BUTTON_WIDTH;
            rect.sizeDelta.x = width;
            rect.anchoredPosition.x =
                position.x * width / BUTTON_WIDTH * (rect.mirrored ? -1.0f : 1.0f);
        });
    // A long caption ("Zurücksetzen", "Citește online") is set smaller before it wraps.
    UiKit::TextLabel(button.Owner(), "Label", UiKit::PILL_CAPTION, text, 42, UiKit::WHITE,
                     Weight::Bold);
    return button;
}

// Anchored to the top right corner, it follows the frame when the popup grows, and its own size
// stays the same in every shape. The caller decides what a click does.
Button& CloseButton(SceneObject& root) {
    Button& button = UiKit::PlainButton(root, "CloseButton", {{1, 1}, {-60, -60}, {108, 108}},
                                        LoadArt("button_round"));
    UiKit::Glyph(button.Owner(), "Glyph", 60, LoadArt("icon_close"));
    return button;
}

// The icon holder is not touched here, since only BuildMessageIcon makes a picture.
void Holders(Popup& popup, const Parts& parts) {
    popup.titleHolder.Reset(parts.title);
    popup.messageHolder.Reset(parts.message);
}

// The close button of the one-button kinds: no action of the description, only the click.
void CloseOnly(Button& close, Popup& popup) {
    // Wired here because PopupMessagePositiveAction has no field for a close button.
    close.onClick.Subscribe(popup, [&popup] {
        AudioController::PlaySFX(AudioController::UI_BUTTON);
        popup.Hide();
    });
}

} // namespace

// The names must stay distinct, because PopupFactory::GetPopupType recognises a popup's kind by
// its name.
std::string PopupTemplates::Name(PopupType type) {
    switch (type) {
    case PopupType::Message:
        return "PopupMessage";
    case PopupType::MessageAd:
        return "PopupMessageAd";
    case PopupType::MessageIcon:
        return "PopupMessageIcon";
    case PopupType::MessageTutorial:
        return "PopupMessageTutorial";
    }
    // Reached only by a value outside the enum, as the switch returns for each kind.
    return "Popup";
}

platform::Template PopupTemplates::Default(PopupType type) {
    platform::Template tmpl;
    tmpl.name = Name(type);
    switch (type) {
    case PopupType::Message:
        tmpl.build = &PopupTemplates::BuildMessage;
        break;
    case PopupType::MessageAd:
        tmpl.build = &PopupTemplates::BuildMessageAd;
        break;
    case PopupType::MessageIcon:
        tmpl.build = &PopupTemplates::BuildMessageIcon;
        break;
    case PopupType::MessageTutorial:
        tmpl.build = &PopupTemplates::BuildMessageTutorial;
        break;
    }
    // Popups are made while the game runs, in the language of the moment.
    tmpl.build = [build = std::move(tmpl.build)](SceneObject& root) {
        build(root);
        // Comes after the builder because the children must exist before they can be mirrored. It
        // runs for each popup made, so a change of language needs no new template.
        Localization::MirrorForReadingDirection(root);
    };
    return tmpl;
}

// The OK button gets no click handler here: the view wires it from the description. The caption
// set here is the one the view restores on Reset.
void PopupTemplates::BuildMessage(SceneObject& root) {
    Parts parts = Body(root);
    auto& ok =
        WideButton(root, "OkButton", {0, 40}, Localization::TranslatedLabel::TextOr("ok", "OK"));
    auto& close = CloseButton(root);
    auto& popup = root.AddComponent<PopupMessagePositiveAction>();
    Holders(popup, parts);
    popup.positiveActionButton.Reset(&ok);
    CloseOnly(close, popup);
}

void PopupTemplates::BuildMessageIcon(SceneObject& root) {
    // The inset of 200 narrows the message from 660 to 460 units on the 800-wide popup and shifts
    // it right by half the inset, 100, which leaves its right edge in place.
    Parts parts = Body(root, 200);
    auto& image = UiKit::Picture(root, "Icon", {{0, 0.5f}, {170, 20}, {170, 170}}, nullptr);
    // The picture is not a control, so it must not catch taps.
    image.raycastTarget = false;
    auto& ok =
        WideButton(root, "OkButton", {0, 40}, Localization::TranslatedLabel::TextOr("ok", "OK"));
    auto& close = CloseButton(root);
    auto& popup = root.AddComponent<PopupMessagePositiveAction>();
    Holders(popup, parts);
    popup.iconHolder.Reset(&image);
    popup.positiveActionButton.Reset(&ok);
    CloseOnly(close, popup);
}

// Here the close button is the "no" answer, so the view wires its click and runs the description's
// negative action. Calling CloseOnly as well would add a second listener that plays the sound and
// hides the popup again.
void PopupTemplates::BuildMessageTutorial(SceneObject& root) {
    Parts parts = Body(root);
    auto& ok =
        WideButton(root, "OkButton", {0, 40}, Localization::TranslatedLabel::TextOr("ok", "OK"));
    auto& close = CloseButton(root);
    auto& popup = root.AddComponent<PopupMessagePositiveNegativeAction>();
    Holders(popup, parts);
    popup.positiveActionButton.Reset(&ok);
    popup.negativeActionButton.Reset(&close);
}

void PopupTemplates::BuildMessageAd(SceneObject& root) {
    Parts parts = Body(root);
    // The two 320-wide buttons span -340 to -20 and 20 to 340 from the centre, inside the popup's
    // half width of 400.
    auto& ok =
        WideButton(root, "OkButton", {-180, 40}, Localization::TranslatedLabel::TextOr("ok", "OK"));
    auto& ad = WideButton(root, "AdButton", {180, 40},
                          Localization::TranslatedLabel::TextOr("advert_button", "Watch advert"));
    auto& close = CloseButton(root);
    auto& popup = root.AddComponent<PopupAd>();
    Holders(popup, parts);
    popup.positiveActionButton.Reset(&ok);
    popup.negativeActionButton.Reset(&close);
    popup.adButton.Reset(&ad);
    // The popup hides whether or not an advert was loaded, and right after Show returns; no result
    // of the advert is read here.
    ad.onClick.Subscribe(popup, [&popup] {
        AudioController::PlaySFX(AudioController::UI_BUTTON);
        platform::AdProvider& ads = platform::Engine::Current().GetFacilities().GetAds();
        if (ads.IsLoaded())
            ads.Show();
        popup.Hide();
    });
}

PopupFactory& PopupTemplates::BuildFactory(platform::Scene& scene, int sortingOrder) {
    SceneObject& root = scene.CreateObject("Popups");
    root.AddComponent<platform::Canvas>().sortingOrder = sortingOrder;
    SceneObject& panel =
        UiKit::Backdrop(root, "BackgroundPanel", nullptr, {0, 0, 0, 0.55f}).Owner();
    auto& factory = root.AddComponent<PopupFactory>();
    factory.backgroundPanel.Reset(&panel);
    // Left active, the panel would darken the screen and take taps before any popup is up.
    panel.SetActive(false);
    return factory;
}
