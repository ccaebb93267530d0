// A phone held upright: every screen of the game laid out on a portrait window, at the sizes
// of the narrowest phones (9:16 and 9:19.5 at 360 points wide). The board, its tap and the
// cactus are on screen, the board shown turned and as wide as the screen allows; every label is
// readable and every button inside the screen.
#include "board/Grid.h"
#include "platform/Camera.h"
#include "platform/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace scenetest {
namespace {

constexpr float SMALLEST_TEXT_PIXELS = 14;

class PortraitLayoutTest : public SceneFixture, public ::testing::WithParamInterface<Vector2Int> {
protected:
    PortraitLayoutTest() : SceneFixture("en-US", GetParam()) {}

    const Canvas* CanvasOf(const SceneObject& object) {
        for (const SceneObject* at = &object; at; at = at->Parent())
            if (const auto* canvas = at->GetComponent<Canvas>())
                return canvas;
        return nullptr;
    }

    // Every shown label at least the smallest readable size; every shown button inside the
    // screen's width (the grids scroll up and down, never sideways).
    void ExpectReadableAndInside(const std::string& screenName) {
        const Vector2Int screen = GetParam();
        for (Text* text : All<Text>()) {
            if (!text->Owner().ActiveInHierarchy() || text->text.empty())
                continue;
            const Canvas* canvas = CanvasOf(text->Owner());
            ASSERT_NE(canvas, nullptr);
            EXPECT_GE(text->fontSize * canvas->ScaleFactor(screen), SMALLEST_TEXT_PIXELS)
                << screenName << ": \"" << text->text << "\" (" << text->Owner().Name() << ")";
        }
        for (Button* button : All<Button>()) {
            if (!button->Owner().ActiveInHierarchy())
                continue;
            const Canvas* canvas = CanvasOf(button->Owner());
            const Rect rect = canvas->CanvasToScreen(
                button->Owner().GetComponent<RectTransform>()->GetRect(screen), screen);
            EXPECT_GE(rect.x, -0.5f) << screenName << ": " << button->Owner().Name();
            EXPECT_LE(rect.x + rect.width, screen.x + 0.5f)
                << screenName << ": " << button->Owner().Name();
        }
    }

    // The box the sprite covers on the screen, turned as its object is.
    Rect OnScreen(const std::string& object) {
        SceneObject* found = engine.GetScene().FindObject(object);
        EXPECT_NE(found, nullptr) << object;
        const auto* sprite = found->GetComponent<SpriteRenderer>();
        const Vector3 centre = found->Position();
        const Vector3 half{sprite->Size().x * 0.5f, sprite->Size().y * 0.5f, 0};
        float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
        for (const Vector3 corner : {half, Vector3{-half.x, half.y, 0}}) {
            for (const float sign : {1.0f, -1.0f}) {
                const Vector2 p =
                    Camera::Main()->WorldToScreenPoint(centre + found->Rotation() * corner * sign);
                minX = std::min(minX, p.x);
                maxX = std::max(maxX, p.x);
                minY = std::min(minY, p.y);
                maxY = std::max(maxY, p.y);
            }
        }
        return {minX, minY, maxX - minX, maxY - minY};
    }
};

TEST_P(PortraitLayoutTest, MenusAreReadableAndInsideTheScreen) {
    ExpectReadableAndInside("main menu");
    The<GameController>().ToPackSelect();
    headless::StepFrames(engine, 2);
    ExpectReadableAndInside("pack select");
    Press("PackButton0");
    headless::StepFrames(engine, 2);
    ExpectReadableAndInside("level select");
    StartLevel(0, 0);
    headless::StepFrames(engine, 2);
    ExpectReadableAndInside("gameplay");
    The<GameController>().Pause();
    headless::StepFrames(engine, 30);
    ExpectReadableAndInside("pause");
    The<GameController>().OpenSettings();
    headless::StepFrames(engine, 2);
    ExpectReadableAndInside("settings");
    The<GameController>().CloseSettings();
    headless::StepFrames(engine, 2);
    The<GameController>().Resume();
    headless::StepFrames(engine, 2);
    WinAndWaitForTheResult();
    ExpectReadableAndInside("won");
}

// Upright, the board is shown turned: its long side down the screen, the tap at the top and
// the cactus below, all inside the screen; its cells at least 56 points on the narrowest phone.
TEST_P(PortraitLayoutTest, TheTurnedBoardItsTapAndTheCactusFillTheWidth) {
    StartLevel(0, 0);
    headless::StepFrames(engine, 2);
    const Vector2 screen(GetParam());
    for (const char* part : {"BoardPanel", "Source", "Cactus"}) {
        const Rect rect = OnScreen(part);
        EXPECT_GE(rect.x, 0) << part;
        EXPECT_GE(rect.y, 0) << part;
        EXPECT_LE(rect.x + rect.width, screen.x) << part;
        EXPECT_LE(rect.y + rect.height, screen.y) << part;
    }
    const Rect board = OnScreen("BoardPanel");
    EXPECT_GT(board.height, board.width) << "the board is shown turned";
    EXPECT_GE(board.width, 0.8f * screen.x);
    EXPECT_LT(OnScreen("Source").y, board.y + board.height * 0.2f) << "the tap at the top";
    EXPECT_GT(OnScreen("Cactus").Center().y, board.y + board.height) << "the cactus below";
    // These screens are in points: a cell is at least 56 of them across, either way.
    const auto& grid = The<Corvane::Grid>();
    const auto at = [&](Vector2Int cell) {
        return Camera::Main()->WorldToScreenPoint(grid.IndexToWorldPosition(cell));
    };
    EXPECT_GE(glm::length(at({2, 3}) - at({2, 4})), 56.0f);
    EXPECT_GE(glm::length(at({2, 3}) - at({3, 3})), 56.0f);
}

INSTANTIATE_TEST_SUITE_P(UprightPhones, PortraitLayoutTest,
                         ::testing::Values(Vector2Int{360, 640}, Vector2Int{360, 780}),
                         [](const auto& info) {
                             return std::to_string(info.param.x) + "x" +
                                    std::to_string(info.param.y);
                         });

} // namespace
} // namespace scenetest
