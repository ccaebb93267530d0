/*
 * Decides once for each loaded level whether the tip is shown, and takes it away again. A load
 * hides the tip and raises m_levelOpening; the first Update with the gameplay menu current lowers
 * that flag and checks the board and the packs. After that, turns, the solving of the board and a
 * loss lead to Hide.
 */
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

// Stops at the first win found, so it looks through every level only while nothing is won. Update
// asks it last, after the cheaper tests.
bool JunctionTutorial::AnyLevelWon(const std::vector<Pack>& packs) {
    for (std::size_t pack = 0; pack < packs.size(); ++pack)
        for (std::size_t level = 0; level < packs[pack].levels.size(); ++level)
            if (PackProgress::Won(packs, pack, level))
                return true;
    return false;
}

void JunctionTutorial::Start() {
    if (::LevelController* level = m_levelController.Get()) {
        level->OnLevelLoaded.Subscribe(*this, [this](int) {
            Hide();
            m_levelOpening = true;
        });
        level->OnLevelLost.Subscribe(this, &JunctionTutorial::Hide);
        if (PipesController* board = level->PipesController()) {
            board->OnSolved.Subscribe(this, &JunctionTutorial::Hide);
            board->OnRotate.Subscribe(this, &JunctionTutorial::Turned);
        }
    }
    Hide();
}

void JunctionTutorial::Update() {
    // Once a level, in the first frame it is played (the board is set by then); coming back
    // from the pause menu shows the tip as it was left.
    const MenuController* menus = m_menus.Get();
    if (!m_levelOpening || menus == nullptr ||
        menus->CurrentMenu() != MenuController::MenuID::Gameplay)
        return;
    // Lowered before the checks, so that a level which fails them is not looked through again
    // every frame.
    m_levelOpening = false;
    ::LevelController* level = m_levelController.Get();
    if (level == nullptr || level->CurrentLevel() == nullptr ||
        !HasJunction(level->CurrentPlay()) || AnyLevelWon(level->Packs()))
        return;
    // Turns from an earlier level must not shorten this tip.
    m_turnsSeen = 0;
    if (SceneObject* tip = m_tip.Get())
        tip->SetActive(true);
}

// With TURNS_SHOWN at 3, the first two turns leave the tip up and the third hides it.
void JunctionTutorial::Turned() {
    if (++m_turnsSeen >= TURNS_SHOWN)
        Hide();
}

void JunctionTutorial::Hide() {
    if (SceneObject* tip = m_tip.Get())
        tip->SetActive(false);
}
