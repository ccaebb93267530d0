#pragma once
// What a popup shows and what it does: the kinds of popup and the description the factory
// turns into one. Both are reached as PopupFactory::PopupType and PopupFactory::PopupInfo;
// they live here so the views can read a description without seeing the factory.
#include "platform/SpriteAsset.h"
#include "platform/core/Event.h"

#include <optional>
#include <string>

class Popup;

// The value is the index of the kind's template in PopupFactory::popupTemplates.
enum class PopupType : int {
    Message = 0,
    MessageAd = 1,
    MessageIcon = 2,
    MessageTutorial = 3,
};

class PopupInfo {
public:
    using PopupEvent = platform::Event<Popup&>;
    using PopupAction = platform::Event<>;

    PopupType popupType = PopupType::Message;
    std::string title;   // empty hides the title label
    std::string message; // empty hides the message label
    platform::Sprite icon;
    PopupAction onPositiveAction;
    // nullopt keeps the template's label; an empty string really empties it.
    std::optional<std::string> positiveButtonText;
    PopupAction onNegativeAction;
    std::optional<std::string> negativeButtonText;
    // Run with the popup when it hides; the factory appends its own hide handling last.
    PopupEvent onHidden;

    PopupInfo() = default;
    PopupInfo(PopupType type, std::string title, std::string message, PopupEvent onHidden = {})
        : popupType(type), title(std::move(title)), message(std::move(message)),
          onHidden(std::move(onHidden)) {}
    PopupInfo(PopupType type, std::string title, std::string message, PopupAction onPositiveAction,
              PopupEvent onHidden = {})
        : popupType(type), title(std::move(title)), message(std::move(message)),
          onPositiveAction(std::move(onPositiveAction)), onHidden(std::move(onHidden)) {}
    PopupInfo(PopupType type, std::string title, std::string message, PopupAction onPositiveAction,
              PopupAction onNegativeAction, PopupEvent onHidden = {})
        : popupType(type), title(std::move(title)), message(std::move(message)),
          onPositiveAction(std::move(onPositiveAction)),
          onNegativeAction(std::move(onNegativeAction)), onHidden(std::move(onHidden)) {}
};
