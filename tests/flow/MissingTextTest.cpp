// A text missing from the language file shows the default language's text, is logged once,
// and stops nothing: the level it labels builds and plays.
#include "FlowScene.h"
#include "localization/LanguageManager.h"

namespace flowtest {
namespace {

using MissingTextTest = FlowScene;

TEST_F(MissingTextTest, ALevelStartsWhenItsLabelsTextIsMissing) {
    auto* manager = Localization::LanguageManager::Instance();
    ASSERT_NE(manager, nullptr);
    manager->fields.erase("level_label");
    manager->fields.erase("moves_label");
    log.Clear();
    game->StartLevel(0, 0);
    EXPECT_GT(pipes->m_pipesParent->Children().size(), 0u) << "the board was not built";
    EXPECT_EQ(levelLabel->text, "Morning Dunes · Level 1");
    EXPECT_EQ(movesLabel->text, "Moves: " + std::to_string(levelController->MovesLeft()));
    game->StartLevel(0, 1);
    int errors = 0;
    for (const auto& line : log.Lines())
        errors += line.starts_with("error: ") ? 1 : 0;
    EXPECT_EQ(errors, 2) << "one error per missing text, not one per showing";
    EXPECT_TRUE(log.Contains("error: The text \"level_label\" is missing from "
                             "Languages/values; showing the default language's text"));
}

} // namespace
} // namespace flowtest
