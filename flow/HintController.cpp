/*
 * Finds a hint for the current play, charges for it and puts the glow over its cell. ShowHint asks
 * Offered, lets HintFinder look at the play, then either tells the player why there is no hint or
 * spends one and stores the cell. m_shown is the state the rest goes by: while it holds a cell no
 * second hint is offered, and Hide, subscribed to turns, losses and level loads, clears it.
 */
#include "flow/HintController.h"

#include "levels/generation/HintFinder.h"
#include "localization/LanguageManager.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "popups/PopupFactory.h"

#include <algorithm>

using namespace platform;
using Hint = HintFinder::Hint;

void HintController::Start() {
    if (::LevelController* level = m_levelController.Get()) {
        level->OnLevelLoaded.Subscribe(*this, [this](int) { Hide(); });
        level->OnLevelLost.Subscribe(this, &HintController::Hide);
        if (PipesController* board = level->PipesController())
            board->OnRotate.Subscribe(this, &HintController::Hide);
    }
    Hide();
}

void HintController::Update() {
    // Upright however the board turns, even when the screen turns while the glow shows.
    if (SpriteRenderer* glow = m_glow.Get(); glow && m_shown)
        glow->Owner().SetEulerZ(0);
    const MenuController* menus = m_menus.Get();
    // The key counts only with the gameplay menu current and uncovered; elsewhere a press of H
    // must not cost a move.
    if (menus == nullptr || menus->Covered() ||
        menus->CurrentMenu() != MenuController::MenuID::Gameplay)
        return;
    if (GetEngine().GetInput().KeyDown("H"))
        ShowHint();
}

bool HintController::Offered() {
    ::LevelController* level = m_levelController.Get();
    // One hint at a time: the one shown stands until the next turn.
    return !m_shown && level != nullptr && level->CurrentLevel() != nullptr &&
           level->CurrentPlay().HintOffered();
}

void HintController::ShowHint() {
    if (!Offered())
        return;
    ::LevelController& level = *m_levelController;
    const Hint hint = HintFinder::For(level.CurrentPlay());
    // Both message cases return before SpendHint, so an answer without a cell to show costs
    // nothing.
    if (hint.kind == Hint::Kind::NoRoute) {
        Tell("hint_none_message");
        return;
    }
    if (hint.kind == Hint::Kind::NeedsEveryMove) {
        Tell("hint_tight_message");
        return;
    }
    const Corvane::Grid* grid = PipesController::Grid();
    if (!level.SpendHint() || grid == nullptr)
        return;
    m_shown = hint.cell;
    if (SpriteRenderer* glow = m_glow.Get()) {
        // The pictures are indexed by the turns less one: 2 turns take index 1. With three
        // pictures a count above 3 is held to 3 and takes index 2.
        const std::size_t picture = static_cast<std::size_t>(
            std::clamp(hint.turns, 1, static_cast<int>(m_glowSprites.size())) - 1);
        if (picture < m_glowSprites.size())
            glow->SetSprite(m_glowSprites[picture]);
        SceneObject& object = glow->Owner();
        object.SetPosition(grid->IndexToWorldPosition(hint.cell));
        object.SetEulerZ(0);
        object.SetActive(true);
    }
}

// The cell is cleared even when no glow is set, because Offered goes by m_shown and not by the
// picture.
void HintController::Hide() {
    m_shown.reset();
    if (SpriteRenderer* glow = m_glow.Get())
        glow->Owner().SetActive(false);
}

// Without a popup factory the message is dropped.
void HintController::Tell(const char* messageKey) {
    using Localization::LanguageManager;
    if (PopupFactory* factory = PopupFactory::instance())
        factory->CreatePopup(PopupInfo(PopupType::Message, LanguageManager::GetShown("hint_title"),
                                       LanguageManager::GetShown(messageKey)));
}
