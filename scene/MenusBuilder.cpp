#include "scene/MenusBuilder.h"

#include "audio/AudioToggle.h"
#include "audio/UIButtonSFX.h"
#include "flow/ContinueOffer.h"
#include "flow/EndScreen.h"
#include "flow/EndlessBoards.h"
#include "flow/EndlessRecords.h"
#include "flow/GameController.h"
#include "flow/GameplayController.h"
#include "flow/LevelLabelDisplay.h"
#include "flow/LevelSelect.h"
#include "flow/MenuController.h"
#include "flow/MissingPacksNote.h"
#include "flow/MovesLeftDisplay.h"
#include "flow/PackButton.h"
#include "flow/QuitOffer.h"
#include "flow/ReducedMotion.h"
#include "flow/ResultSkip.h"
#include "flow/ScoreCountUp.h"
#include "flow/SettingsController.h"
#include "flow/UILevel.h"
#include "flow/UIStarGroupAnimated.h"
#include "localization/MirroredLayout.h"
#include "localization/TranslatedText.h"
#include "localization/TranslatedTextDynamic.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/storage/ResourceStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/ScrollView.h"
#include "presentation/OrientationLayout.h"
#include "presentation/PressableWhen.h"
#include "presentation/ScrollMoreHint.h"
#include "presentation/WhenShown.h"
#include "scene/EndlessMaker.h"
#include "scene/SceneArt.h"
#include "uikit/UiKit.h"

#include <algorithm>

using namespace platform;
using UiKit::Place;
using MenuID = MenuController::MenuID;

namespace MenusBuilder {

namespace {

constexpr Vector2 TOP_LEFT{0, 1}, TOP_RIGHT{1, 1}, TOP{0.5f, 1}, CENTRE{0.5f, 0.5f};
constexpr Vector2 BOTTOM_LEFT{0, 0}, BOTTOM_RIGHT{1, 0}, LEFT{0, 0.5f};
constexpr Vector2 ROUND{120, 120};
// A phone's finger wants 48 points a side and 8 between neighbours: on the smallest phone
// upright a canvas unit is some 0.45 point, and 0.75 on one held sideways.
constexpr float TOUCH = 108;
constexpr int STARS = 3;
constexpr Vector2 ENTRY{170, 170};
constexpr float PORTRAIT_PANEL_WIDTH = 740; // of the 800 an upright screen is wide
constexpr float SIDEWAYS_PANEL_MARGIN = 40; // a wide panel's, from the sides of the screen
// The panels' titles stand this far below the panel's top, under the frame's gloss stripe.
constexpr float PANEL_TITLE = 122;

// A row of three stars, the middle one raised. The animated row of the result screens shows
// earned stars by switching them on over empty ones.
void StarRow(const ResourceStore& art, SceneObject& parent, const Place& place, UIStarGroup& group,
             bool overEmptyStars) {
    SceneObject& row = UiKit::Widget(parent, "Stars", place).Owner();
    const float side = place.size.y;
    for (int i = 0; i < STARS; ++i) {
        const Place at{
            CENTRE, {(float(i) - 1) * side * 1.1f, i == 1 ? side * 0.15f : 0}, {side, side}};
        if (overEmptyStars)
            UiKit::Picture(row, "EmptyStar", at, SceneArt::Load(art, "star_empty")).raycastTarget =
                false;
        Image& star = UiKit::Picture(row, "Star", at, SceneArt::Load(art, "star_full"));
        star.raycastTarget = false;
        group.m_stars.emplace_back(&star);
    }
    group.m_unlocked = SceneArt::Load(art, "star_full");
    group.m_locked = SceneArt::Load(art, "star_empty");
}

// One entry of the level grid: its number, its best stars, and a lock over it all.
void BuildLevelEntry(const ResourceStore& art, SceneObject& root) {
    UiKit::PlaceOn(root, {.size = ENTRY});
    root.AddComponent<Image>().sprite = SceneArt::Load(art, "level_tile");
    Button& button = root.AddComponent<Button>();
    root.AddComponent<UIButtonSFX>();

    SceneObject& open = UiKit::Stretched(root, "Unlocked").Owner();
    Text& number = UiKit::ValueLabel(open, "Number", {CENTRE, {0, 20}, {150, 90}}, 64, UiKit::INK);
    number.raycastTarget = false;
    auto& stars = open.AddComponent<UIStarGroup>();
    StarRow(art, open, {{0.5f, 0}, {0, 36}, {120, 38}}, stars, false);

    // The lock darkens the tile in its own rounded shape.
    Image& shade = UiKit::Backdrop(root, "Lock", SceneArt::Load(art, "level_tile"), UiKit::SHADE);
    shade.raycastTarget = false;
    SceneObject& locked = shade.Owner();
    UiKit::Picture(locked, "LockIcon", {CENTRE, {0, 0}, {90, 90}}, SceneArt::Load(art, "lock"))
        .raycastTarget = false;

    // A level already won wears a green tick on its corner.
    Image& won = UiKit::Picture(root, "Won", {{1, 1}, {-22, -22}, {58, 58}},
                                SceneArt::Load(art, "badge_won"));
    won.raycastTarget = false;
    won.Owner().SetActive(false);

    auto& entry = root.AddComponent<UILevel>();
    entry.m_locked.Reset(&locked);
    entry.m_unlocked.Reset(&open);
    entry.m_won.Reset(&won.Owner());
    button.onClick.Subscribe(entry, [&entry] { entry.Select(); });
}

class Builder {
public:
    Builder(Scene& scene, const World& world)
        : m_scene(scene), m_world(world), m_art(scene.GetEngine().GetFacilities().GetResources()) {}

    Menus Build();

private:
    Sprite Art(std::string_view name) const { return SceneArt::Load(m_art, name); }
    SceneObject& Menu(MenuID id, const std::string& name, bool hasBackground);
    Button& Round(SceneObject& parent, const std::string& name, const Place& place,
                  std::string_view icon) {
        return UiKit::IconButton(parent, name, place, Art("button_round"), Art(icon));
    }
    Button& Wide(SceneObject& parent, const std::string& name, const Place& place,
                 const std::string& key) {
        return UiKit::TextButton(parent, name, place, Art("button_primary"), key);
    }
    // `portraitHeight` (0: the same) is its height on a screen taller than wide,
    // `sidewaysHeight` (0: the same) its height on a phone held sideways, where it then spans
    // the screen's width less a margin.
    SceneObject& Panel(SceneObject& menu, Vector2 size, float portraitHeight = 0,
                       float sidewaysHeight = 0);
    template <class F> void OnClick(Button& button, F action) {
        button.onClick.Subscribe(*m_menus.game, std::move(action));
    }
    // A restart button is shown as not pressable while the level cannot be restarted.
    void Restart(Button& button) {
        GameController& game = *m_menus.game;
        OnClick(button, [&game] { game.RestartLevel(); });
        button.Owner().AddComponent<PressableWhen>().condition = [&game] {
            return game.CanRestart();
        };
    }
    // A back or next arrow, which turns round in a right-to-left layout.
    Button& Directional(Button& button) {
        m_mirror->directionalIcons.emplace_back(
            button.Owner().FindChild("Icon")->GetComponent<Image>());
        return button;
    }

    struct GridShape {
        int columns;
        Vector2 cell, gap;
        float padding, centreY, height;
        float below = 0; // room under the last row, for labels that hang below their entries
        float sides = 0; // room left and right of the rows, for labels wider than their entries
    };
    struct ScrollGrid {
        SceneObject& content;
        ScrollView& scroll;
    };
    // `portrait` is its shape on a screen taller than wide.
    ScrollGrid MakeScrollGrid(SceneObject& menu, const std::string& name, const GridShape& shape,
                              const GridShape& portrait);

    void MainMenu();
    void EndlessChoice(SceneObject& menu, Button& open);
    Localization::TranslatedTextDynamic& NumberLabel(SceneObject& parent, const std::string& name,
                                                     const Place& place, const std::string& key);
    void PackSelectMenu();
    void LevelSelectMenu();
    void GameplayMenu();
    EndScreen& ResultMenu(MenuID id, const std::string& name, const std::string& titleKey,
                          bool won);
    void PauseMenu();
    void SettingsMenu();
    void SettingsControllers();
    void SettingRow(SceneObject& panel, const Settings::Row& setting);

    Scene& m_scene;
    const World& m_world;
    const ResourceStore& m_art;
    Menus m_menus;
    Localization::MirroredLayout* m_mirror = nullptr;
};

SceneObject& Builder::Menu(MenuID id, const std::string& name, bool hasBackground) {
    SceneObject& menu = UiKit::Stretched(*m_menus.canvas, name).Owner();
    menu.AddComponent<SafeArea>();
    menu.SetActive(false);
    m_menus.navigation->m_Menus[std::size_t(id)] = {Ref<SceneObject>(&menu), hasBackground};
    return menu;
}

SceneObject& Builder::Panel(SceneObject& menu, Vector2 size, float portraitHeight,
                            float sidewaysHeight) {
    UiKit::Backdrop(menu, "Shade", nullptr, UiKit::SHADE).Owner().AddComponent<SafeArea>().toEdges =
        true;
    Image& panel = UiKit::Picture(menu, "Panel", {CENTRE, {0, 0}, size}, Art("popup_frame"));
    panel.preserveAspect = false;
    // Upright, no wider than the screen with a margin; what is inside is anchored to its sides.
    RectTransform& rect = *panel.Owner().GetComponent<RectTransform>();
    menu.AddComponent<OrientationLayout>().AddShaped(
        [&rect, size, portraitHeight, sidewaysHeight](const OrientationLayout::Shape& shape) {
            const bool wide = !shape.portrait && shape.phone && sidewaysHeight > 0;
            rect.anchorMin.x = wide ? 0 : 0.5f;
            rect.anchorMax.x = wide ? 1 : 0.5f;
            rect.sizeDelta = size;
            if (shape.portrait) {
                rect.sizeDelta.x = std::min(size.x, PORTRAIT_PANEL_WIDTH);
                if (portraitHeight > 0)
                    rect.sizeDelta.y = portraitHeight;
            } else if (wide) {
                rect.sizeDelta = {-2 * SIDEWAYS_PANEL_MARGIN, sidewaysHeight};
            }
        });
    return panel.Owner();
}

void Builder::MainMenu() {
    SceneObject& menu = Menu(MenuID::Main, "MainMenu", true);
    UiKit::Picture(menu, "Logo", {TOP, {0, -280}, {640, 480}}, Art("logo")).raycastTarget = false;
    GameController& game = *m_menus.game;
    // On a desktop, a way out where the other screens have their way back (flow/QuitOffer.h).
    auto& quit = menu.AddComponent<QuitOffer>();
    quit.m_button.Reset(&UiKit::TextButton(menu, "QuitButton", {TOP_LEFT, {130, -80}, {220, TOUCH}},
                                           Art("button_primary"), "quit_button", 32)
                             .Owner());
    OnClick(*quit.m_button->GetComponent<Button>(), [&quit] { quit.Quit(); });
    game.m_quit.Reset(&quit);
    m_menus.quit = &quit;
    OnClick(Wide(menu, "PlayButton", {CENTRE, {0, -210}, {420, 126}}, "play"),
            [&game] { game.ToPackSelect(); });
    // Once a level has been played, Continue starts it again, one tap from the menu.
    auto& offer = menu.AddComponent<ContinueOffer>();
    offer.m_levels.Reset(m_world.levels);
    Button& resume = UiKit::TextButton(menu, "ContinueButton", {CENTRE, {0, -345}, {380, 100}},
                                       Art("button_primary"), "continue", 38);
    offer.m_button.Reset(&resume.Owner());
    OnClick(resume, [&game, &offer] {
        if (const auto last = offer.LevelToContinue())
            game.StartLevel(last->x, last->y);
    });

    // Endless boards beside Play; upright, below Continue.
    Button& endless = UiKit::TextButton(menu, "EndlessButton", {CENTRE, {380, -210}, {300, 110}},
                                        Art("button_primary"), "endless_button", 38);
    menu.AddComponent<OrientationLayout>().Move(*endless.Owner().GetComponent<RectTransform>(),
                                                {0, -470});

    Button& sound = Round(menu, "SoundToggle", {BOTTOM_RIGHT, {-100, 100}, ROUND}, "icon_sound_on");
    // The toggle swaps the picture of the icon: the first image at or below its object.
    auto& toggle = sound.Owner().FindChild("Icon")->AddComponent<AudioToggle>();
    toggle.m_spriteOn = Art("icon_sound_on");
    toggle.m_spriteOff = Art("icon_sound_off");
    OnClick(sound, [&toggle] { toggle.Toggle(); });

    m_menus.helpButton = &UiKit::TextButton(menu, "HelpButton", {BOTTOM_RIGHT, {-100, 250}, ROUND},
                                            Art("button_round"), "", 64);
    m_menus.helpButton->Owner().FindChild("Caption")->GetComponent<Text>()->text =
        std::string(1, '?');
    // Its start edge keeps its place when upright widens it (and in a mirrored layout).
    m_menus.privacyButton = &UiKit::TextButton(
        menu, "PrivacyButton",
        {.anchor = BOTTOM_LEFT, .position = {30, 76}, .size = {360, 104}, .pivot = {0, 0.5f}},
        Art("button_primary"), "privacy_policy", 28);
    OnClick(Round(menu, "SettingsButton", {BOTTOM_RIGHT, {-100, 400}, ROUND}, "icon_settings"),
            [&game] { game.OpenSettings(); });
    // On a phone the interface is drawn smaller: the small print grows to stay readable.
    Text& privacy = *m_menus.privacyButton->Owner().FindChild("Caption")->GetComponent<Text>();
    RectTransform& privacyRect = *m_menus.privacyButton->Owner().GetComponent<RectTransform>();
    menu.AddComponent<OrientationLayout>().AddShaped(
        [&privacy, &privacyRect](const OrientationLayout::Shape& shape) {
            const bool small = shape.portrait || shape.phone;
            privacy.fontSize = small ? 32.0f : 28.0f;
            // Wide enough for the long names ("Politique de confidentialité") on one line.
            privacyRect.sizeDelta = small ? Vector2{560, TOUCH + 4} : Vector2{360, 104};
        });
    EndlessChoice(menu, endless);
}

// A scrolling grid: a viewport that catches drags and the wheel and clips, the content that a
// grid layout grows to hold its entries, and, where the screen has room under the grid, a
// chevron there while more lies below (a grid that reaches the bottom shows its next row
// peeking in instead).
Builder::ScrollGrid Builder::MakeScrollGrid(SceneObject& menu, const std::string& name,
                                            const GridShape& shape, const GridShape& portrait) {
    constexpr float HINT_HEIGHT = 50;
    RectTransform& viewport = UiKit::Widget(menu, name, {CENTRE, {0, shape.centreY}, {0, 0}});
    viewport.Owner().AddComponent<Image>().color = {1, 1, 1, 0}; // catches drags between entries
    RectTransform& content = UiKit::Widget(viewport.Owner(), "Content", {TOP, {0, 0}, {0, 0}});
    content.pivot = {0.5f, 1};
    auto& grid = content.Owner().AddComponent<GridLayout>();
    auto& scroll = viewport.Owner().AddComponent<ScrollView>();
    scroll.viewport.Reset(&viewport);
    scroll.content.Reset(&content);
    Image& hint = UiKit::Picture(menu, name + "More", {CENTRE, {0, 0}, {80, HINT_HEIGHT}},
                                 Art("scroll_more"));
    hint.raycastTarget = false;
    auto& more = viewport.Owner().AddComponent<ScrollMoreHint>();
    more.scroll.Reset(&scroll);
    const Canvas& canvas = *m_menus.canvas->GetComponent<Canvas>();
    const float landscapeBottom = -canvas.referenceResolution.y / 2;
    const float portraitBottom = -canvas.portraitResolution.y / 2;
    viewport.Owner().AddComponent<OrientationLayout>().Add([&viewport, &content, &grid, &hint,
                                                            &more, shape, portrait, landscapeBottom,
                                                            portraitBottom](bool upright) {
        const GridShape& s = upright ? portrait : shape;
        const float width = float(s.columns) * s.cell.x + float(s.columns - 1) * s.gap.x +
                            2 * (s.padding + s.sides);
        viewport.anchoredPosition = {0, s.centreY};
        viewport.sizeDelta = {width, s.height};
        content.sizeDelta.x = width;
        grid.cellSize = s.cell;
        grid.spacing = s.gap;
        grid.columns = s.columns;
        grid.padding = s.padding;
        grid.paddingBelow = s.below;
        grid.paddingSides = s.sides;
        const float hintY = s.centreY - s.height / 2 - HINT_HEIGHT * 0.6f;
        const bool room = hintY - HINT_HEIGHT / 2 >= (upright ? portraitBottom : landscapeBottom);
        hint.Owner().GetComponent<RectTransform>()->anchoredPosition = {0, hintY};
        more.hint.Reset(room ? &hint.Owner() : nullptr);
        if (!room)
            hint.Owner().SetActive(false);
    });
    return {content.Owner(), scroll};
}

// The endless boards: a button under Play opens a small panel with the four kinds of board,
// each with its best beside it, and the daily streak under them.
// Built last on the main menu, so that it covers the menu's other buttons while it is up.
void Builder::EndlessChoice(SceneObject& menu, Button& open) {
    GameController& game = *m_menus.game;
    SceneObject& choice = UiKit::Stretched(menu, "EndlessChoice").Owner();
    choice.SetActive(false);
    m_menus.endless->m_choice.Reset(&choice);
    OnClick(open, [&choice] { choice.SetActive(true); });
    SceneObject& panel = Panel(choice, {760, 800});
    UiKit::Title(panel, "Title", {TOP, {0, -PANEL_TITLE}, {640, 90}}, "endless_title", 56);
    OnClick(Round(panel, "CloseButton", {TOP_RIGHT, {-40, -40}, {TOUCH, TOUCH}}, "icon_close"),
            [&choice] { choice.SetActive(false); });
    auto& records = choice.AddComponent<EndlessRecords>();
    records.m_endless.Reset(m_menus.endless);
    // The buttons and their bests, shifted as one: the buttons stand in the middle until there
    // is a best to show beside them.
    RectTransform& kinds = UiKit::Widget(panel, "Kinds", UiKit::FILL);
    records.m_kinds.Reset(&kinds);
    records.m_kindsAlone = 120;
    static constexpr struct {
        const char* name;
        const char* key;
        EndlessBoards::Kind kind;
    } KINDS[] = {{"EasyButton", "endless_easy", EndlessBoards::Kind::Easy},
                 {"MediumButton", "endless_medium", EndlessBoards::Kind::Medium},
                 {"HardButton", "endless_hard", EndlessBoards::Kind::Hard},
                 {"DailyButton", "endless_daily", EndlessBoards::Kind::Daily}};
    for (int i = 0; i < 4; ++i) {
        const auto kind = KINDS[i].kind;
        const float y = -230 - 124 * float(i);
        OnClick(
            Wide(kinds.Owner(), KINDS[i].name, {TOP, {-120, y}, {400, TOUCH - 4}}, KINDS[i].key),
            [&game, &choice, kind] {
                choice.SetActive(false);
                game.StartEndless(kind);
            });
        auto& best = NumberLabel(kinds.Owner(), std::string(KINDS[i].name) + "Best",
                                 {TOP, {215, y}, {250, 70}}, "endless_best_score");
        best.text->horizontal = Text::Align::Start;
        records.m_bests[std::size_t(i)].Reset(&best);
    }
    records.m_streak.Reset(
        &NumberLabel(panel, "DailyStreak", {TOP, {0, -712}, {640, 60}}, "endless_streak"));
}

// A translated label whose "<int1>" a component fills with a number.
Localization::TranslatedTextDynamic& Builder::NumberLabel(SceneObject& parent,
                                                          const std::string& name,
                                                          const Place& place,
                                                          const std::string& key) {
    Text& text = UiKit::ValueLabel(parent, name, place, 34, UiKit::INK);
    auto& label = text.Owner().AddComponent<Localization::TranslatedTextDynamic>();
    label.key = key;
    label.toReplace = {"<int1>"};
    label.valuesToReplaceWith = {"0"};
    label.text.Reset(&text);
    return label;
}

void Builder::PackSelectMenu() {
    SceneObject& menu = Menu(MenuID::PackSelect, "PackSelectMenu", true);
    // Upright, the title goes under the back button.
    Text& title = UiKit::Title(menu, "Title", {TOP, {0, -90}, {1000, 100}}, "packs_title", 64);
    menu.AddComponent<OrientationLayout>().Move(*title.Owner().GetComponent<RectTransform>(),
                                                {0, -200});
    GameController& game = *m_menus.game;
    OnClick(Directional(Round(menu, "BackButton", {TOP_LEFT, {100, -90}, ROUND}, "icon_back")),
            [&game] { game.Back(); });

    // Three tiles a row with each pack's name under its tile; the top of the third row peeks
    // in at the bottom of the screen, so the player sees that the grid scrolls on. The grid
    // starts under the title, so that scrolled tiles do not pass over it.
    // Upright, two a row on a taller grid. A name is a little wider than its tile (a long name
    // at a phone's smallest letters): the grid's sides leave room for it, or the view clips it.
    constexpr Vector2 TILE{340, 255};
    constexpr float NAME_WIDTH = 400, NAME_OVERHANG = (NAME_WIDTH - TILE.x) / 2;
    const ScrollGrid packs =
        MakeScrollGrid(menu, "PackGrid", {3, TILE, {44, 96}, 18, -75, 750, 70, NAME_OVERHANG - 18},
                       {2, TILE, {44, 96}, 24, -130, 1150, 70, NAME_OVERHANG - 24});
    for (int pack = 0; pack < WorldBuilder::PACKS; ++pack) {
        const std::string index = std::to_string(pack);
        Button& button = UiKit::IconButton(packs.content, "PackButton" + index,
                                           {CENTRE, {0, 0}, TILE}, Art("pack_tile_" + index));
        UiKit::Label(button.Owner(), "Name", {{0.5f, 0}, {0, -34}, {NAME_WIDTH, 56}},
                     "pack_name_" + index, 36, UiKit::INK)
            .raycastTarget = false;
        // The stars won in the pack, on a pill at the top of the tile.
        Image& pill = UiKit::Picture(button.Owner(), "Progress", {TOP, {0, -34}, {170, 52}},
                                     Art("button_primary"));
        pill.raycastTarget = false;
        UiKit::Picture(pill.Owner(), "Star", {LEFT, {30, 0}, {38, 38}}, Art("star_full"))
            .raycastTarget = false;
        Text& count = UiKit::ValueLabel(pill.Owner(), "Count", {CENTRE, {18, 0}, {110, 46}}, 32,
                                        UiKit::PAPER);
        count.raycastTarget = false;
        // The lock darkens the tile in its own rounded shape.
        Image& shade =
            UiKit::Backdrop(button.Owner(), "LockShade", Art("pack_tile_" + index), UiKit::SHADE);
        shade.raycastTarget = false;
        Image& lock =
            UiKit::Picture(button.Owner(), "Lock", {CENTRE, {0, 10}, {110, 110}}, Art("lock"));
        lock.raycastTarget = false;
        auto& packButton = button.Owner().AddComponent<PackButton>();
        packButton.m_packID = pack;
        packButton.lockObjects = {Ref<SceneObject>(&shade.Owner()),
                                  Ref<SceneObject>(&lock.Owner())};
        packButton.m_progress.Reset(&count);
        OnClick(button, [&packButton] { packButton.Select(); });
        m_menus.packButtons.push_back(&packButton);
    }
    auto& missing = menu.AddComponent<MissingPacksNote>();
    missing.m_note.Reset(&UiKit::Label(menu, "PacksMissing", {{1, 1}, {-215, -90}, {390, 110}},
                                       "packs_missing", 24, UiKit::INK)
                              .Owner());
    for (PackButton* pack : m_menus.packButtons)
        missing.m_packButtons.emplace_back(pack);
}

void Builder::LevelSelectMenu() {
    SceneObject& menu = Menu(MenuID::LevelSelect, "LevelSelectMenu", true);
    // Upright, the title goes under the back button.
    Text& title = UiKit::Title(menu, "Title", {TOP, {0, -90}, {1000, 100}}, "levels_title", 64);
    menu.AddComponent<OrientationLayout>().Move(*title.Owner().GetComponent<RectTransform>(),
                                                {0, -200});
    GameController& game = *m_menus.game;
    OnClick(Directional(Round(menu, "BackButton", {TOP_LEFT, {100, -90}, ROUND}, "icon_back")),
            [&game] { game.Back(); });

    // Five entries a row; the grid scrolls when a pack holds more than three rows. Its view ends
    // above the fourth row, which its chevron announces, instead of showing a strip of it.
    const ScrollGrid levels = MakeScrollGrid(menu, "LevelGrid", {5, ENTRY, {40, 34}, 24, -60, 630},
                                             {4, ENTRY, {18, 34}, 12, -130, 1100});

    auto& select = menu.AddComponent<LevelSelect>();
    select.m_levelController.Reset(m_world.levels);
    select.m_holder.Reset(&levels.content);
    select.m_scroll.Reset(&levels.scroll);
    select.m_title.Reset(title.GetComponent<Localization::TranslatedText>());
    const ResourceStore& art = m_art;
    select.m_uiLevelTemplate =
        Template{"LevelEntry", [&art](SceneObject& root) { BuildLevelEntry(art, root); }, true};
    m_menus.levelSelect = &select;

    // A pack button opens its pack's levels; a locked one says why it is shut.
    for (PackButton* pack : m_menus.packButtons) {
        pack->OnPackSelected.Subscribe(select, [&select, &game](int packID) {
            select.Populate(packID);
            game.ToLevelSelect();
        });
    }
}

void Builder::GameplayMenu() {
    SceneObject& menu = Menu(MenuID::Gameplay, "GameplayMenu", false);
    // Room for the pack's name before the level's number, clear of the moves in the middle. The
    // labels grow from their start edge, so that narrowing them upright (and mirroring them)
    // moves no position.
    constexpr Vector2 START{0, 0.5f};
    Text& level = UiKit::ValueLabel(
        menu, "LevelLabel",
        {.anchor = TOP_LEFT, .position = {30, -70}, .size = {560, 80}, .pivot = START}, 38,
        UiKit::INK);
    level.horizontal = Text::Align::Start;
    level.Owner().AddComponent<LevelLabelDisplay>().m_text.Reset(&level);
    // An endless board shows its kind and seed where a pack level shows its number.
    Text& seed = UiKit::ValueLabel(
        menu, "SeedLabel",
        {.anchor = TOP_LEFT, .position = {40, -150}, .size = {580, 60}, .pivot = START}, 34,
        UiKit::INK);
    seed.horizontal = Text::Align::Start;
    seed.Owner().SetActive(false);
    m_menus.seedLabel = &seed;
    m_menus.levelLabel = &level.Owner();
    Text& moves = UiKit::ValueLabel(menu, "MovesLabel", {TOP, {0, -70}, {420, 80}}, 50, UiKit::INK);
    moves.Owner().AddComponent<MovesLeftDisplay>().m_text.Reset(&moves);
    // Upright, the level's name (or the board's seed) keeps the top row with the buttons,
    // narrower so it stays clear of them (its text wraps there), and the moves go under it.
    auto& layout = menu.AddComponent<OrientationLayout>();
    layout.Move(*moves.Owner().GetComponent<RectTransform>(), {0, -170});
    auto& levelRect = *level.GetComponent<RectTransform>();
    auto& seedRect = *seed.GetComponent<RectTransform>();
    layout.Add([&level, &levelRect, &seedRect](bool portrait) {
        level.fontSize = portrait ? 32 : 38;
        levelRect.sizeDelta.x = portrait ? 460.0f : 560.0f;
        seedRect.sizeDelta = portrait ? Vector2{460, 80} : Vector2{580, 60};
        seedRect.anchoredPosition.y = portrait ? -70.0f : -150.0f;
    });
    GameController& game = *m_menus.game;
    OnClick(Round(menu, "PauseButton", {TOP_RIGHT, {-90, -80}, ROUND}, "icon_pause"),
            [&game] { game.Pause(); });
    Restart(Round(menu, "RestartButton", {TOP_RIGHT, {-230, -80}, ROUND}, "icon_restart"));
    m_menus.hintButton = &Round(menu, "HintButton", {TOP_RIGHT, {-370, -80}, ROUND}, "icon_hint");
    // Upright, the level's name needs the top row's width: the hint goes left of the moves.
    layout.Move(*m_menus.hintButton->Owner().GetComponent<RectTransform>(), {-710, -170});
    // In the sand under the board, clear of the cactus; taps go through it to the board.
    SceneObject& tip =
        UiKit::Widget(menu, "JunctionTip", {{0.5f, 0}, {-70, 42}, {1180, 76}, {0.5f, 0.5f}})
            .Owner();
    UiKit::Backdrop(tip, "Shade", {}, {1.0f, 0.97f, 0.90f, 0.9f}).raycastTarget = false;
    Text& tipText = UiKit::Label(tip, "Text", UiKit::FILL, "tutorial_junction_message", 22);
    // Upright, the phone's narrow canvas needs larger letters: the tip takes the whole width of
    // the sand under the turned board, over the cactus for the few turns it shows, never over
    // the board's cells.
    // On a phone held sideways its smallest letters need the sand's whole width and two
    // lines of an Arabic face: the tip reaches over the board's bottom edge there.
    auto& tipRect = *tip.GetComponent<RectTransform>();
    layout.AddShaped([&tipText, &tipRect](const OrientationLayout::Shape& shape) {
        tipText.fontSize = shape.portrait ? 32 : 22;
        if (shape.portrait) {
            tipRect.sizeDelta = {780, 150};
            tipRect.anchoredPosition = {0, 80};
        } else if (shape.phone) {
            tipRect.sizeDelta = {1540, 116};
            tipRect.anchoredPosition = {0, 60};
        } else {
            tipRect.sizeDelta = {1180, 76};
            tipRect.anchoredPosition = {-70, 42};
        }
    });
    tip.SetActive(false);
    m_menus.junctionTip = &tip;
}

EndScreen& Builder::ResultMenu(MenuID id, const std::string& name, const std::string& titleKey,
                               bool won) {
    SceneObject& menu = Menu(id, name, false);
    SceneObject& panel = Panel(menu, {820, 620});
    UiKit::Title(panel, "Title", {TOP, {0, -PANEL_TITLE}, {700, 90}}, titleKey, 60);
    auto& screen = menu.AddComponent<EndScreen>();

    auto& stars = UiKit::Widget(panel, "Result", {TOP, {0, -225}, {400, 110}})
                      .Owner()
                      .AddComponent<UIStarGroupAnimated>();
    StarRow(m_art, stars.Owner(), {CENTRE, {0, 0}, {400, 96}}, stars, true);
    screen.m_scoreStars.Reset(&stars);

    const auto counter = [&](const std::string& rowName, const std::string& key, float y) {
        SceneObject& row = UiKit::Widget(panel, rowName, {TOP, {0, y}, {640, 64}}).Owner();
        UiKit::Label(row, "Caption", {{0, 0.5f}, {150, 0}, {300, 64}}, key, 38).horizontal =
            Text::Align::Start;
        Text& value =
            UiKit::ValueLabel(row, "Value", {{1, 0.5f}, {-110, 0}, {220, 64}}, 44, UiKit::INK);
        value.horizontal = Text::Align::End;
        auto& count = row.AddComponent<ScoreCountUp>();
        count.duration = 1.2f;
        count.m_text.Reset(&value);
        return &count;
    };
    screen.m_scoreDisplay.Reset(counter("Score", "score", -335));
    ScoreCountUp& total = *counter("PackTotal", "pack_total", -405);
    screen.m_totalScore.Reset(&total);
    // After an endless board the row reads "Best", that kind's (EndlessBoards).
    m_menus.endless->m_totalCaptions.emplace_back(
        total.Owner().FindChild("Caption")->GetComponent<Localization::TranslatedText>());

    GameController& game = *m_menus.game;
    const float y = 70;
    OnClick(Round(panel, "HomeButton", {{0.5f, 0}, {-170, y}, ROUND}, "icon_home"),
            [&game] { game.ToMainMenu(); });
    OnClick(Round(panel, "LevelsButton", {{0.5f, 0}, {0, y}, ROUND}, "icon_levels"),
            [&game] { game.ToLevelsOfCurrentPack(); });
    if (won)
        OnClick(Directional(Round(panel, "NextButton", {{0.5f, 0}, {170, y}, ROUND}, "icon_next")),
                [&game] { game.ToNextLevel(); });
    else
        Restart(Round(panel, "RetryButton", {{0.5f, 0}, {170, y}, ROUND}, "icon_restart"));
    return screen;
}

void Builder::PauseMenu() {
    SceneObject& menu = Menu(MenuID::Pause, "PauseMenu", false);
    SceneObject& panel = Panel(menu, {700, 620});
    UiKit::Title(panel, "Title", {TOP, {0, -PANEL_TITLE}, {600, 90}}, "paused", 60);
    GameController& game = *m_menus.game;
    OnClick(Wide(panel, "ResumeButton", {TOP, {0, -222}, {420, 110}}, "resume"),
            [&game] { game.Resume(); });
    Restart(Wide(panel, "RestartButton", {TOP, {0, -352}, {420, 110}}, "restart"));
    OnClick(Wide(panel, "QuitButton", {TOP, {0, -482}, {420, 110}}, "main_menu"),
            [&game] { game.QuitLevel(); });
    OnClick(
        Round(panel, "SettingsButton", {TOP_RIGHT, {-80, -80}, {TOUCH, TOUCH}}, "icon_settings"),
        [&game] { game.OpenSettings(); });
}

// Where the settings rows stand: landscape packs them; on a phone they take a finger's height
// and leave a gap between the buttons, upright in one column and, held sideways, in two on a
// wider panel (one column of fingers' rows is taller than the screen).
struct SettingsShape {
    float firstRow, rowPitch, rowHeight, margin, button;
    int columns = 1;
};
constexpr SettingsShape SETTINGS_LANDSCAPE{-195, 92, 84, 70, 360};
// On a phone the buttons are wide enough for "Device language" on one line at the smallest letters
// (upright the rows also come nearer the panel's sides to leave the names their room);
// the names beside them are short or may wrap.
constexpr SettingsShape SETTINGS_PORTRAIT{-230, 124, TOUCH, 42, 358};
constexpr SettingsShape SETTINGS_SIDEWAYS{-225, 124, TOUCH, 110, 380, 2};
constexpr Vector2 SETTINGS_PANEL{1000, 880};
constexpr float SETTINGS_PANEL_SIDEWAYS = 740; // tall, as wide as the screen

const SettingsShape& SettingsShapeFor(const OrientationLayout::Shape& shape) {
    if (shape.portrait)
        return SETTINGS_PORTRAIT;
    return shape.phone ? SETTINGS_SIDEWAYS : SETTINGS_LANDSCAPE;
}

// One choice of the settings screen: its name, and a button that shows the choice and
// changes it.
void Builder::SettingRow(SceneObject& panel, const Settings::Row& setting) {
    const std::string name(setting.name);
    // The row spans the panel, however wide the screen makes it: the name on the start side,
    // the button on the end side.
    constexpr float GAP = 24;
    RectTransform& row = UiKit::Widget(panel, name + "Row", {TOP, {0, 0}, {0, 0}});
    row.anchorMin = {0, 1};
    row.anchorMax = {1, 1};
    Text& caption = UiKit::Label(row.Owner(), "Caption", {}, std::string(setting.label), 34);
    caption.horizontal = Text::Align::Start;
    auto& captionRect = *caption.GetComponent<RectTransform>();
    captionRect.anchorMin = {0, 0};
    captionRect.anchorMax = {1, 1};
    captionRect.pivot = {0, 0.5f}; // from the start edge, as wide as the button leaves it
    Button& button = UiKit::IconButton(row.Owner(), name + "Button", {{1, 0.5f}, {0, 0}, {0, 0}},
                                       Art("button_primary"));
    auto& buttonRect = *button.Owner().GetComponent<RectTransform>();
    buttonRect.pivot = {1, 0.5f}; // its end edge stays put as it changes width
    // The state keeps clear of the pill's rounded ends as a text button's caption does, but takes
    // the pill's height less its lip: a long state (a language's name for the device's language)
    // needs two lines at a phone's smallest letters.
    UiKit::Place statePlace = UiKit::PILL_CAPTION;
    statePlace.size.y = -8;
    Text& state = UiKit::ValueLabel(button.Owner(), "State", statePlace, 32, UiKit::PAPER);
    // The settings controller stacks the rows it offers; their size follows the screen.
    row.Owner().AddComponent<OrientationLayout>().AddShaped(
        [&row, &captionRect, &buttonRect](const OrientationLayout::Shape& shape) {
            const SettingsShape& s = SettingsShapeFor(shape);
            row.sizeDelta = {-2 * s.margin, s.rowHeight};
            // A caption may take the row's whole pitch: three lines of a long one at a phone's
            // smallest letters.
            captionRect.sizeDelta = {-(s.button + GAP), s.rowPitch - s.rowHeight};
            buttonRect.sizeDelta = {s.button, s.rowHeight - 4};
        });
    SettingsController& settings = *m_menus.settings;
    OnClick(button, [&settings, &setting] { settings.Press(setting); });
    settings.m_rows.push_back({&setting, Ref<RectTransform>(&row), Ref<Text>(&state)});
}

void Builder::SettingsMenu() {
    SceneObject& menu = Menu(MenuID::Settings, "SettingsMenu", false);
    SceneObject& panel = Panel(menu, SETTINGS_PANEL, 1100, SETTINGS_PANEL_SIDEWAYS);
    Text& title = UiKit::Title(panel, "Title", {TOP, {0, -90}, {640, 90}}, "settings", 56);
    GameController& game = *m_menus.game;
    OnClick(Directional(
                Round(panel, "BackButton", {TOP_LEFT, {115, -105}, {TOUCH, TOUCH}}, "icon_back")),
            [&game] { game.CloseSettings(); });
    // A row for each setting in the table; the settings controller stacks those offered here.
    SettingsController& settings = *m_menus.settings;
    for (const Settings::Row& setting : Settings::Rows())
        SettingRow(panel, setting);
    m_menus.resetButton = &UiKit::TextButton(panel, "ResetButton", {TOP, {0, -770}, {600, 100}},
                                             Art("button_primary"), "reset_progress", 36);
    settings.m_afterRows.Reset(m_menus.resetButton->GetComponent<RectTransform>());
    // The main menu's sound toggle may have switched both sounds since the screen was last up.
    menu.AddComponent<WhenShown>().action = [&settings] { settings.ShowState(); };
    // Upright the title leaves room and air for the back button beside it; on a phone the rows and
    // Reset take a finger's height.
    RectTransform& titleRect = *title.GetComponent<RectTransform>();
    RectTransform& resetRect = *m_menus.resetButton->Owner().GetComponent<RectTransform>();
    menu.AddComponent<OrientationLayout>().AddShaped(
        [&menu, &titleRect, &resetRect, &settings](const OrientationLayout::Shape& shape) {
            const SettingsShape& s = SettingsShapeFor(shape);
            titleRect.sizeDelta.x = shape.portrait ? 360 : 640;
            resetRect.sizeDelta.y = shape.portrait || shape.phone ? TOUCH : 100;
            settings.m_firstRowY = s.firstRow;
            settings.m_rowStep = s.rowPitch;
            settings.m_columns = s.columns;
            if (menu.ActiveInHierarchy()) // turned while shown: the rows stack again
                settings.ShowState();
        });
}

// The settings apply to the board and the spray (reduced motion speeds up the rest through the
// presentation speed); they are set before the menus are built, so that the rows can reach them.
void Builder::SettingsControllers() {
    SettingsController& settings = *m_menus.settings;
    auto& motion = m_menus.settings->Owner().AddComponent<ReducedMotion>();
    motion.m_spray.Reset(m_world.board->m_water.Get());
    settings.m_motion.Reset(&motion);
    settings.m_board.Reset(m_world.board);
    settings.m_levels.Reset(m_world.levels);
}

Menus Builder::Build() {
    m_menus.canvas = &UiKit::MakeCanvas(m_scene, "MenuCanvas", 10);
    m_mirror = &m_menus.canvas->AddComponent<Localization::MirroredLayout>();
    SceneObject& controllers = m_scene.CreateObject("GameController");
    m_menus.navigation = &controllers.AddComponent<MenuController>();
    m_menus.game = &controllers.AddComponent<GameController>();
    m_menus.settings = &controllers.AddComponent<SettingsController>();
    auto& endless = controllers.AddComponent<EndlessBoards>();
    endless.m_makeBoard = EndlessMaker::Make;
    m_menus.game->m_endless.Reset(&endless);
    m_menus.endless = &endless;

    // The backdrop softens the desert behind the menus that are not about the board.
    Image& backdrop =
        UiKit::Backdrop(*m_menus.canvas, "MenuBackdrop", nullptr, {1.0f, 0.93f, 0.80f, 0.45f});
    m_menus.navigation->m_Background.Reset(&backdrop.Owner());

    MainMenu();
    PackSelectMenu();
    LevelSelectMenu();
    GameplayMenu();
    EndScreen& won = ResultMenu(MenuID::EndWon, "WonMenu", "level_won", true);
    PauseMenu();
    EndScreen& lost = ResultMenu(MenuID::EndLost, "LostMenu", "level_lost", false);
    SettingsMenu();
    SettingsControllers();
    endless.m_seedLabel.Reset(m_menus.seedLabel);
    endless.m_levelLabel.Reset(m_menus.levelLabel);

    GameController& game = *m_menus.game;
    game.m_menuController.Reset(m_menus.navigation);
    game.m_gameplayController.Reset(m_world.gameplay);
    game.m_levelSelect.Reset(m_menus.levelSelect);
    game.m_endScreen.Reset(&won);
    game.m_endScreenLost.Reset(&lost);
    auto& skip = game.Owner().AddComponent<ResultSkip>();
    skip.m_game.Reset(&game);
    skip.m_menus.Reset(m_menus.navigation);
    skip.m_won.Reset(&won);
    skip.m_lost.Reset(&lost);
    return m_menus;
}

} // namespace

Menus Build(Scene& scene, const World& world) {
    return Builder(scene, world).Build();
}

} // namespace MenusBuilder
