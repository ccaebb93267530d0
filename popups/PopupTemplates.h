#pragma once
// Our default popups, built with the UI kit (uikit/), and the object that holds the
// factory. A scene may use them as they are or assign its own builders to
// PopupFactory::popupTemplates.
//
// Every default popup is a root "Popup<Kind>" (RectTransform 800 × 560, centred) carrying its
// view component, with these children (all optional to the views):
//   Frame        Image popup_frame, fills the popup
//   Title        Text, the view's titleHolder
//   Message      Text, the view's messageHolder
//   Icon         Image, the view's iconHolder (MessageIcon only)
//   OkButton     Image + Button with a child "Label" (Text): the positive action button
//   CloseButton  Image + Button with a child "Glyph" (Image): the negative action button of
//                the two-button kinds; elsewhere it just closes the popup with the click sound
//   AdButton     Image + Button with a child "Label" (MessageAd only): shows an advert when
//                one is loaded, then closes the popup
#include "platform/core/Scene.h"
#include "popups/PopupInfo.h"

#include <string>

class PopupFactory;

class PopupTemplates {
public:
    PopupTemplates() = delete;

    // Names of the default templates, by kind.
    static std::string Name(PopupType type);
    static platform::Template Default(PopupType type);

    // A root "Popups" with its own Canvas drawn above the menus (sortingOrder), a full-screen
    // "BackgroundPanel" that takes the taps while a modal popup shows, and the factory, with
    // the panel wired and hidden. Popups are cloned as children of this root.
    static PopupFactory& BuildFactory(platform::Scene& scene, int sortingOrder = 100);

    static void BuildMessage(platform::SceneObject& root);
    static void BuildMessageAd(platform::SceneObject& root);
    static void BuildMessageIcon(platform::SceneObject& root);
    static void BuildMessageTutorial(platform::SceneObject& root);
};
