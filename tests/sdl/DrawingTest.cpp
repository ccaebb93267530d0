#include "SdlFixture.h"

#include "platform/Camera.h"
#include "platform/Mesh.h"
#include "platform/SpriteRenderer.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/sdl/SdlScreen.h"
#include "platform/storage/ResourceStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"

namespace sdltest {
namespace {

// 1280 × 720 pixels, half a height of 5 units: 72 pixels per unit, the world's origin at
// (640, 360). The background is pure blue.
class DrawingTest : public SdlFixture {
protected:
    DrawingTest() {
        Camera& camera = scene().CreateObject("Camera").AddComponent<Camera>();
        camera.orthographicSize = 5;
        camera.background = {0, 0, 1, 1};
    }

    Sprite Load(const std::string& path) {
        return engine.GetFacilities().GetResources().LoadSprite(path);
    }

    // icon_play: a white triangle pointing right, its middle filled, its corners clear.
    SpriteRenderer& Play(const std::string& name, Vector2 at, Color color, float rotation = 0) {
        SceneObject& o = scene().CreateObject(name);
        o.SetPosition({at.x, at.y, 0});
        o.SetRotation(Rotation::FromEulerZ(rotation));
        auto& sr = o.AddComponent<SpriteRenderer>();
        sr.SetSprite(Load("Sprites/icon_play"));
        sr.SetSize({2, 2});
        sr.SetColor(color);
        return sr;
    }

    // A unit square from the object's position up and to the right.
    MeshRenderer& Square(const std::string& name, Vector2 at, Color color) {
        SceneObject& o = scene().CreateObject(name);
        o.SetPosition({at.x, at.y, 0});
        auto mesh = std::make_shared<Mesh>();
        mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
        mesh->indices = {0, 1, 2, 0, 2, 3};
        o.AddComponent<MeshFilter>().mesh = mesh;
        auto& mr = o.AddComponent<MeshRenderer>();
        mr.GetMaterial().color = color;
        return mr;
    }
};

TEST_F(DrawingTest, SpritesShowTheirTintedPictureAndTheBackgroundAroundThem) {
    Play("Play", {-5, 2}, {1, 0.5f, 0, 1}); // 144 px square about (280, 216)
    Frame();
    const Texture shot = Shot();
    ASSERT_EQ(shot.width, 1280);
    ASSERT_EQ(shot.height, 720);
    EXPECT_TRUE(Shows(shot, 280, 216, 255, 128, 0));
    // The picture's clear corner and the empty screen both show the background.
    EXPECT_TRUE(Shows(shot, 280 - 66, 216 - 66, 0, 0, 255));
    EXPECT_TRUE(Shows(shot, 1000, 100, 0, 0, 255));
}

TEST_F(DrawingTest, RotationTurnsCounterClockwiseOnScreen) {
    // Turned a quarter counter-clockwise the triangle points up: its tip is above the middle
    // and the place where it pointed before is empty.
    Play("Play", {0, 0}, {1, 1, 1, 1}, 90);
    Frame();
    const Texture shot = Shot();
    EXPECT_TRUE(Shows(shot, 640, 360 - 40, 255, 255, 255));
    EXPECT_TRUE(Shows(shot, 640 + 40, 360, 0, 0, 255));
    EXPECT_TRUE(Shows(shot, 640, 360 + 40, 0, 0, 255)) << "drawn turned clockwise";
}

TEST_F(DrawingTest, SortingOrderDecidesWhatIsOnTopAndAlphaBlends) {
    Play("Front", {0, 0}, {1, 0, 0, 1}).SetSortingOrder(1);
    Play("Back", {0, 0}, {0, 1, 0, 1}); // later in the hierarchy, lower in order
    Play("Glass", {4, 0}, {1, 1, 1, 0.5f});
    Frame();
    const Texture shot = Shot();
    EXPECT_TRUE(Shows(shot, 640, 360, 255, 0, 0));
    EXPECT_TRUE(Shows(shot, 640 + 288, 360, 128, 128, 255, 12));
}

TEST_F(DrawingTest, MeshesDrawFilledAndTiledWithTheirTextureOffset) {
    Square("Plain", {3, -3}, {1, 0, 0, 1}); // pixels x 856..928, y 504..576
    // Both show icon_play tinted green; the second's texture is shifted half a tile, so the
    // picture's filled middle and its clear left edge swap halves of the square.
    MeshRenderer& still = Square("Still", {-5, -3}, {0, 1, 0, 1}); // x 280..352
    still.GetMaterial().texture = Load("Sprites/icon_play");
    MeshRenderer& moved = Square("Moved", {-3, -3}, {0, 1, 0, 1}); // x 424..496
    moved.GetMaterial().texture = Load("Sprites/icon_play");
    moved.GetMaterial().textureOffset = {0.5f, 0};
    Frame();
    const Texture shot = Shot();
    EXPECT_TRUE(Shows(shot, 892, 540, 255, 0, 0));
    const int row = 540, left = 7, right = 43; // a tenth and six tenths across
    EXPECT_TRUE(Shows(shot, 280 + left, row, 0, 0, 255));
    EXPECT_TRUE(Shows(shot, 280 + right, row, 0, 255, 0));
    EXPECT_TRUE(Shows(shot, 424 + left, row, 0, 255, 0));
    EXPECT_TRUE(Shows(shot, 424 + right, row, 0, 0, 255));
}

TEST_F(DrawingTest, InterfaceFillsAreClippedByTheirScrollView) {
    SceneObject& canvasObject = scene().CreateObject("Canvas");
    canvasObject.AddComponent<Canvas>(); // 1600 × 900 reference on 1280 × 720: scale 0.8
    SceneObject& scroll = scene().CreateObject("Scroll", &canvasObject);
    auto& viewport = scroll.AddComponent<RectTransform>();
    viewport.sizeDelta = {200, 200}; // 160 px about the middle
    scroll.AddComponent<ScrollView>().viewport = viewport;
    SceneObject& strip = scene().CreateObject("Strip", &scroll);
    strip.AddComponent<RectTransform>().sizeDelta = {400, 100}; // 320 × 80 px, wider than it
    strip.AddComponent<Image>().color = {1, 1, 0, 1};
    Frame();
    const Texture shot = Shot();
    EXPECT_TRUE(Shows(shot, 640, 360, 255, 255, 0));
    EXPECT_TRUE(Shows(shot, 640 + 76, 360 + 36, 255, 255, 0));
    EXPECT_TRUE(Shows(shot, 640 + 100, 360, 0, 0, 255)) << "not clipped";
    EXPECT_TRUE(Shows(shot, 640 - 100, 360, 0, 0, 255)) << "not clipped";
}

TEST_F(DrawingTest, StillPicturesAreRenderedAtTheirSizeAndAnimatedOnesInSteps) {
    SpriteRenderer& sr = Play("Play", {0, 0}, {1, 1, 1, 1});
    const auto& sprites = backend->Screen().Sprites();
    const std::string file = sr.GetSprite()->file;
    Frame();
    using Sizes = std::vector<Vector2Int>;
    EXPECT_EQ(sprites.SizesOf(file), Sizes{Vector2Int(144, 144)}); // 2 units at 72 px each
    // Growing a little every frame: a few size steps, not a rendering per frame.
    const std::size_t before = sprites.Rasterised();
    for (int i = 1; i <= 30; ++i) {
        sr.SetSize({2 + i * 0.02f, 2 + i * 0.02f});
        Frame();
    }
    EXPECT_LE(sprites.Rasterised() - before, 3u);
    // Once it stands still it is rendered at its size again, and the steps go soon after
    // (moving it keeps frames being drawn).
    for (int i = 0; i < 20; ++i) {
        sr.Owner().SetPosition({i * 0.01f, 0, 0});
        Frame();
    }
    EXPECT_EQ(sprites.SizesOf(file), Sizes{Vector2Int(187, 187)}); // 2.6 units
}

TEST_F(DrawingTest, APictureLeftAloneWhileOthersMoveKeepsItsTexture) {
    Play("Still", {-5, 2}, {1, 1, 1, 1}).SetSprite(Load("Sprites/icon_pause"));
    SceneObject& moving = Play("Moving", {3, -2}, {1, 1, 1, 1}).Owner();
    Frame();
    const sdl::SdlScreen& screen = backend->Screen();
    const std::size_t rendered = screen.Sprites().Rasterised();
    // Longer than the idle spell after which a texture goes, with only the moving one's
    // region drawn again each frame.
    for (int i = 0; i < 700; ++i) {
        moving.SetPosition({3 + (i % 2) * 0.5f, -2, 0});
        Frame();
    }
    EXPECT_GT(screen.PartialFrames(), 600);
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_PushEvent(&exposed);
    Frame(); // drawn whole
    EXPECT_EQ(screen.Sprites().Rasterised(), rendered) << "a picture on screen was let go";
}

TEST_F(DrawingTest, AnUnchangedFrameIsNotDrawnAgainUntilTheWindowNeedsIt) {
    SceneObject& play = Play("Play", {0, 0}, {1, 1, 1, 1}).Owner();
    Frame();
    const sdl::SdlScreen& screen = backend->Screen();
    const long drawn = screen.FramesDrawn();
    Frame();
    Frame();
    EXPECT_EQ(screen.FramesDrawn(), drawn);
    play.SetEulerZ(10);
    Frame();
    EXPECT_EQ(screen.FramesDrawn(), drawn + 1);
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_PushEvent(&exposed);
    Frame();
    EXPECT_EQ(screen.FramesDrawn(), drawn + 2);
    // The screenshot still shows the frame on screen.
    EXPECT_TRUE(Shows(Shot(), 640, 360, 255, 255, 255));
}

TEST_F(DrawingTest, ATurningPieceDrawnAloneMatchesTheWholeFrameDrawnAgain) {
    // A scaled picture under the piece, another beside it and a label: what a level shows.
    Play("Backdrop", {0, 0}, {0.9f, 0.7f, 0.3f, 1}).SetSize({9.3f, 9.3f});
    SceneObject& piece = Play("Piece", {-1, 0.5f}, {0.2f, 0.6f, 1, 1}).Owner();
    Play("Beside", {3, -2}, {1, 1, 1, 1}, 30);
    Frame();
    const sdl::SdlScreen& screen = backend->Screen();
    ASSERT_TRUE(screen.IsSoftware());
    const long partial = screen.PartialFrames();
    const Texture before = Shot();
    piece.SetEulerZ(37); // mid-turn
    Frame();
    ASSERT_EQ(screen.PartialFrames(), partial + 1) << "the turn was not drawn alone";
    const Texture alone = Shot();

    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_PushEvent(&exposed);
    Frame();
    ASSERT_EQ(screen.PartialFrames(), partial + 1) << "an exposed window is drawn whole";
    const Texture whole = Shot();
    ASSERT_EQ(alone.rgba.size(), whole.rgba.size());
    // A scaled picture clipped to the changed rectangle samples its source a fraction of a
    // pixel apart, which shows on its sharp edges only: anywhere flat, the two are the same.
    const auto differs = [&](int x, int y) {
        const Rgba a = Pixel(alone, x, y), w = Pixel(whole, x, y);
        return !Near(a, w.r, w.g, w.b, 2);
    };
    const auto onEdge = [&](int x, int y) {
        const Rgba c = Pixel(whole, x, y);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (Pixel(whole, x + dx, y + dy).r >= 0 &&
                    !Near(Pixel(whole, x + dx, y + dy), c.r, c.g, c.b, 24))
                    return true;
        return false;
    };
    int different = 0, offEdges = 0;
    for (int y = 0; y < whole.height; ++y)
        for (int x = 0; x < whole.width; ++x)
            if (differs(x, y)) {
                ++different;
                offEdges += !onEdge(x, y);
            }
    EXPECT_EQ(offEdges, 0) << "of " << different << " pixels that differ, some lie in flat areas";
    EXPECT_LT(different, 1000);
    // And the turn is really on screen.
    int turned = 0;
    for (std::size_t i = 0; i < before.rgba.size(); ++i)
        turned += std::abs(before.rgba[i] - alone.rgba[i]) > 40;
    EXPECT_GT(turned, 2000);
}

TEST(SizeSteps, AreFourPerDoublingAndCoverTheScale) {
    struct Case {
        float scale;
        int step;
    };
    for (const Case c : {Case{1, 0},
                         {1.1f, 1},
                         {1.18f, 1},
                         {1.2f, 2},
                         {2, 4},
                         {0.5f, -4},
                         {0.45f, -4},
                         {0.4f, -5}}) {
        EXPECT_EQ(sdl::ScaleStep(c.scale), c.step) << c.scale;
        EXPECT_GE(sdl::StepScale(sdl::ScaleStep(c.scale)), c.scale * 0.999f) << c.scale;
    }
}

TEST_F(DrawingTest, AMissingPictureFileIsLoggedOnceAndDrawsAPlaceholder) {
    auto ghost = std::make_shared<SpriteAsset>();
    ghost->path = "Sprites/ghost";
    ghost->file = (folder / "ghost.svg").string();
    ghost->width = ghost->height = 100;
    SpriteRenderer& sr = Play("Ghost", {0, 0}, {1, 1, 1, 1});
    sr.SetSprite(ghost);
    LogCapture log;
    Frame();
    Frame();
    std::size_t warnings = 0;
    for (const auto& line : log.Lines())
        warnings += line.rfind("warning: Could not load the picture", 0) == 0;
    EXPECT_EQ(warnings, 1u);
    // The chequered stand-in covers the blue behind it, so the hole is plain to see.
    EXPECT_FALSE(Shows(Shot(), 640, 360, 0, 0, 255));
}

// The resource store's stand-in for a missing picture has no file; the store has logged it, so
// the screen draws the chequer without a second word.
TEST_F(DrawingTest, TheStoresPlaceholderDrawsChequeredWithoutAnotherLogLine) {
    auto standIn = std::make_shared<SpriteAsset>();
    standIn->path = "Sprites/gone";
    standIn->width = standIn->height = 100;
    standIn->placeholder = true;
    Play("Gone", {0, 0}, {1, 1, 1, 1}).SetSprite(standIn);
    LogCapture log;
    Frame();
    EXPECT_EQ(log.Lines(), std::vector<std::string>{});
    EXPECT_FALSE(Shows(Shot(), 640, 360, 0, 0, 255));
}

TEST_F(DrawingTest, ScreenshotBeforeAnyFrameIsRefused) {
    LogCapture log;
    EXPECT_FALSE(backend->SaveScreenshot(folder / "none.png"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0], "error: No screenshot of " + (folder / "none.png").string() +
                                  ": no frame has been shown yet");
    EXPECT_FALSE(std::filesystem::exists(folder / "none.png"));
}

} // namespace
} // namespace sdltest
