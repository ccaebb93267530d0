#include "flow/JunctionTutorial.h"

#include "board/PieceCatalogue.h"
#include "levels/PackProgress.h"
#include "platform/core/SceneObject.h"

using namespace platform;

bool JunctionTutorial::HasJunction(const Play& play) {
    const LevelBoard& board = play.Board();
    for (int row = 0; row < board.Rows(); ++row)
        for (int column = 0; column < board.Columns(); ++column) {
            const int type = board.At({row, column}).type;
            if (type == PieceCatalogue::TEE || type == PieceCatalogue::CROSS)
                return true;
        }
    return false;
}

bool JunctionTutorial::AnyLevelWon(const std::vector<Pack>& packs) {
    for (std::size_t pack = 0; pack < packs.size(); ++pack)
        for (std::size_t level = 0; level < packs[pack].levels.size(); ++level)
            if (PackProgress::Won(packs, pack, level))
                return true;
    return false;
}

void JunctionTutorial::Start() {
    if (MenuController* menus = m_menus.Get())
        menus->OnMenuSet.Subscribe(this, &JunctionTutorial::MenuSet);
    if (::LevelController* level = m_levelController.Get()) {
        level->OnLevelLoaded.Subscribe(*this, [this](int) { Hide(); });
        level->OnLevelLost.Subscribe(this, &JunctionTutorial::Hide);
        if (PipesController* board = level->PipesController())
            board->OnSolved.Subscribe(this, &JunctionTutorial::Hide);
    }
    Hide();
}

void JunctionTutorial::MenuSet(MenuController::MenuID id) {
    ::LevelController* level = m_levelController.Get();
    if (id != MenuController::MenuID::Gameplay || level == nullptr ||
        level->CurrentLevel() == nullptr || !HasJunction(level->CurrentPlay()) ||
        AnyLevelWon(level->Packs()))
        return;
    if (SceneObject* tip = m_tip.Get())
        tip->SetActive(true);
}

void JunctionTutorial::Hide() {
    if (SceneObject* tip = m_tip.Get())
        tip->SetActive(false);
}
