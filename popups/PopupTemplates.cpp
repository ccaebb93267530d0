#include "popups/PopupTemplates.h"

#include "audio/AudioController.h"
#include "localization/LanguageManager.h"
#include "localization/MirroredLayout.h"
#include "localization/TranslatedLabel.h"
#include "platform/AdProvider.h"
#include "platform/TextStyle.h"
#include "platform/core/Engine.h"
#include "platform/core/Rect.h"
#include "platform/storage/ResourceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "popups/PopupAd.h"
#include "popups/PopupFactory.h"
#include "presentation/Palette.h"

#include <exception>

using platform::Button;
using platform::Image;
using platform::RectTransform;
using platform::SceneObject;
using platform::Text;
using platform::Vector2;

namespace {

const platform::Color WHITE{1, 1, 1, 1};

// A popup without its art is still a working popup, so a missing picture is not fatal.
platform::Sprite LoadSprite(const std::string& path) {
    try {
        return platform::Engine::Current().GetResources().LoadSprite(path);
    } catch (const std::exception&) {
        return nullptr;
    }
}

platform::Font LabelFont(bool bold) {
    platform::Font font;
    if (Localization::LanguageManager::Instance())
        font = Localization::LanguageManager::GetFont();
    font.bold = bold;
    return font;
}

RectTransform& Rect(SceneObject& object, Vector2 anchorMin, Vector2 anchorMax, Vector2 position,
                    Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
    auto& rt = object.AddComponent<RectTransform>();
    rt.anchorMin = anchorMin;
    rt.anchorMax = anchorMax;
    rt.anchoredPosition = position;
    rt.sizeDelta = size;
    rt.pivot = pivot;
    return rt;
}

SceneObject& Child(SceneObject& parent, const std::string& name) {
    return parent.GetScene().CreateObject(name, &parent);
}

Text& Label(SceneObject& object, const std::string& text, float size, platform::Color color,
            bool bold) {
    auto& label = object.AddComponent<Text>();
    label.text = text;
    label.fontSize = size;
    label.color = color;
    label.font = LabelFont(bold);
    return label;
}

struct Parts {
    Text* title = nullptr;
    Text* message = nullptr;
};

// Frame, title and message shared by every kind. `messageInset` makes room on the left for an
// icon.
Parts Body(SceneObject& root, float messageInset = 0) {
    Rect(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {800, 560});
    SceneObject& frame = Child(root, "Frame");
    frame.AddComponent<RectTransform>().Stretch();
    frame.AddComponent<Image>().sprite = LoadSprite("Sprites/popup_frame");

    Parts parts;
    SceneObject& title = Child(root, "Title");
    // Below the frame's gloss stripe, which reaches 68 units down.
    Rect(title, {0, 1}, {1, 1}, {0, -72}, {-240, 76}, {0.5f, 1});
    parts.title = &Label(title, "", 54, Palette::INK, true);

    SceneObject& message = Child(root, "Message");
    Rect(message, {0, 0}, {1, 1}, {messageInset / 2, 4}, {-140 - messageInset, -300});
    parts.message = &Label(message, "", 36, Palette::INK, false);
    return parts;
}

Button& WideButton(SceneObject& root, const std::string& name, Vector2 position,
                   const std::string& text) {
    SceneObject& object = Child(root, name);
    Rect(object, {0.5f, 0}, {0.5f, 0}, position, {320, 96}, {0.5f, 0});
    object.AddComponent<Image>().sprite = LoadSprite("Sprites/button_primary");
    auto& button = object.AddComponent<Button>();
    SceneObject& label = Child(object, "Label");
    label.AddComponent<RectTransform>().Stretch();
    Label(label, text, 42, WHITE, true);
    return button;
}

Button& CloseButton(SceneObject& root) {
    SceneObject& object = Child(root, "CloseButton");
    Rect(object, {1, 1}, {1, 1}, {-56, -56}, {96, 96});
    object.AddComponent<Image>().sprite = LoadSprite("Sprites/button_round");
    auto& button = object.AddComponent<Button>();
    SceneObject& glyph = Child(object, "Glyph");
    Rect(glyph, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {54, 54});
    auto& image = glyph.AddComponent<Image>();
    image.sprite = LoadSprite("Sprites/icon_close");
    image.raycastTarget = false;
    return button;
}

void Holders(Popup& popup, const Parts& parts) {
    popup.titleHolder.Reset(parts.title);
    popup.messageHolder.Reset(parts.message);
}

// The close button of the one-button kinds: no action of the description, only the click.
void CloseOnly(Button& close, Popup& popup) {
    close.onClick.Subscribe(popup, [&popup] {
        AudioController::PlaySFX(AudioController::UI_BUTTON);
        popup.Hide();
    });
}

} // namespace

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
        Localization::MirrorForReadingDirection(root);
    };
    return tmpl;
}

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
    Parts parts = Body(root, 200);
    SceneObject& icon = Child(root, "Icon");
    Rect(icon, {0, 0.5f}, {0, 0.5f}, {170, 20}, {170, 170});
    auto& image = icon.AddComponent<Image>();
    image.preserveAspect = true;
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
    ad.onClick.Subscribe(popup, [&popup] {
        AudioController::PlaySFX(AudioController::UI_BUTTON);
        platform::AdProvider& ads = platform::Engine::Current().GetAds();
        if (ads.IsLoaded())
            ads.Show();
        popup.Hide();
    });
}

PopupFactory& PopupTemplates::BuildFactory(platform::Scene& scene, int sortingOrder) {
    SceneObject& root = scene.CreateObject("Popups");
    root.AddComponent<platform::Canvas>().sortingOrder = sortingOrder;
    SceneObject& panel = Child(root, "BackgroundPanel");
    panel.AddComponent<RectTransform>().Stretch();
    panel.AddComponent<Image>().color = {0, 0, 0, 0.55f};
    auto& factory = root.AddComponent<PopupFactory>();
    factory.backgroundPanel.Reset(&panel);
    panel.SetActive(false);
    return factory;
}
