/*
 * Ending the game depends on one question to the device. Start shows or hides the button by the
 * answer, and Ask builds a popup whose positive action leads to Quit.
 */
#include "flow/QuitOffer.h"

#include "localization/LanguageManager.h"
#include "platform/Device.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

using namespace platform;
using Localization::LanguageManager;

bool QuitOffer::Available() const {
    return GetEngine().GetFacilities().GetDevice().CanQuit();
}

void QuitOffer::Start() {
    if (m_button)
        m_button->SetActive(Available());
}

void QuitOffer::Ask() {
    PopupFactory* factory = m_popupFactory.Get();
    // Start hides only the button, so a call from elsewhere is turned away here.
    if (factory == nullptr || !Available())
        return;
    PopupInfo question(PopupType::Message, LanguageManager::GetShown("quit_title"),
                       LanguageManager::GetShown("quit_message"));
    // Subscribed before the move below, which hands the question over.
    question.onPositiveAction.Subscribe(*this, [this] { Quit(); });
    question.positiveButtonText = LanguageManager::GetShown("quit_confirm");
    factory->CreatePopup(std::move(question));
}

void QuitOffer::Quit() {
    Log::Info("Quitting");
    GetEngine().RequestQuit();
}
