/*
 * Waits for the won screen of the very last level and then opens a popup over it. Start listens to
 * the menus, MenuSet starts a named delayed task when the level just played is the final one, and
 * the task ends in Show. Leaving the won screen during the wait stops the task by that name.
 */
#include "flow/Finale.h"

#include "flow/PlaceholderText.h"
#include "levels/PackProgress.h"
#include "localization/LanguageManager.h"
#include "platform/core/Tween.h"

#include <string>

using MenuID = MenuController::MenuID;

void Finale::Start() {
    if (MenuController* menus = m_menus.Get()) {
        menus->OnMenuSet.Subscribe(this, &Finale::MenuSet);
        // A player who leaves the won screen first has chosen where to go.
        menus->OnMenuLeft.Subscribe(*this, [this](MenuID id) {
            if (id == MenuID::EndWon)
                StopTask(SHOW_TASK);
        });
    }
}

void Finale::MenuSet(MenuID id) {
    const GameplayController* gameplay = m_gameplay.Get();
    // The won screen also follows endless boards and ordinary levels, so the menu alone does not
    // decide; the level is checked next.
    if (id != MenuID::EndWon || gameplay == nullptr || gameplay->LevelController() == nullptr)
        return;
    if (PackProgress::IsFinalLevel(gameplay->LevelController()->Packs(), gameplay->CurrentLevel()))
        StartTask(ShowAfterTheResult(), SHOW_TASK);
}

platform::Task Finale::ShowAfterTheResult() {
    // Unscaled, so the wait runs in real time whatever the game's time scale is.
    co_await platform::Tween(m_delay, platform::Tween::Unscaled);
    Show();
}

void Finale::Show() {
    PopupFactory* popups = m_popups.Get();
    const GameplayController* gameplay = m_gameplay.Get();
    if (popups == nullptr || gameplay == nullptr || gameplay->LevelController() == nullptr)
        return;
    using Localization::LanguageManager;
    const PackProgress::Stars stars = PackProgress::StarsOf(gameplay->LevelController()->Packs());
    // The inner call fills in the stars earned and the outer one the stars possible, so 87 of 90
    // puts 87 at "<int1>" and 90 at "<int2>".
    const std::string message =
        FlowText::FillPlaceholder(FlowText::FillPlaceholder(LanguageManager::GetShown(MESSAGE_KEY),
                                                            "<int1>", std::to_string(stars.earned)),
                                  "<int2>", std::to_string(stars.possible));
    PopupInfo::PopupAction daily;
    // The button only raises the event; starting the board is left to whoever listens.
    daily.Subscribe(*this, [this] { OnDailyChosen.Invoke(); });
    PopupInfo finale(PopupType::MessageIcon, LanguageManager::GetShown(TITLE_KEY), message,
                     std::move(daily));
    finale.icon = m_icon;
    finale.positiveButtonText = LanguageManager::GetShown(DAILY_KEY);
    popups->CreatePopup(std::move(finale));
}
