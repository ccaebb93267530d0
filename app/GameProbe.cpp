/*
 * Answers a script's questions by searching the scene for live components on each call, keeping no
 * pointers between calls. One group of functions turns board cells and button names into screen
 * points; StateJson gathers everything else into one JSON object through the small helpers above
 * it. A component that is absent yields null, an empty array, or a plain 0 or false, so a question
 * may be asked on any screen.
 */
#include "app/GameProbe.h"

#include "audio/AudioController.h"
#include "board/CactusController.h"
#include "board/Grid.h"
#include "board/PipesController.h"
#include "flow/EndScreen.h"
#include "flow/EndlessBoards.h"
#include "flow/HintController.h"
#include "flow/LevelSelect.h"
#include "flow/MenuController.h"
#include "flow/MenuFocus.h"
#include "flow/PackButton.h"
#include "flow/Pressable.h"
#include "flow/ScoreCountUp.h"
#include "flow/SettingsTable.h"
#include "flow/UILevel.h"
#include "flow/UIStarGroup.h"
#include "flow/UIStarGroupAnimated.h"
#include "levels/LevelController.h"
#include "localization/LanguageManager.h"
#include "platform/Camera.h"
#include "platform/Video.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "popups/Popup.h"
#include "popups/PopupFactory.h"

#include <nlohmann/json.hpp>

using namespace platform;
using nlohmann::json;

namespace GameProbe {

namespace {

// Matches T and classes derived from it, in the scene's own component order. Activity is not
// checked here, so callers that want visible things test ActiveInHierarchy themselves.
template <class T> std::vector<T*> FindAll(const Scene& scene) {
    std::vector<T*> found;
    for (Component* c : scene.AllComponents())
        if (auto* typed = dynamic_cast<T*>(c))
            found.push_back(typed);
    return found;
}

// The list is indexed by the enum's number and must keep the order of MenuID: a value added at the
// end reads "?", but one put in the middle would shift the names after it. A negative value
// becomes a huge index and reads "?" too.
const char* MenuName(MenuController::MenuID id) {
    static const char* const names[] = {"Main",   "PackSelect", "LevelSelect", "Gameplay",
                                        "EndWon", "Pause",      "EndLost",     "Settings"};
    const auto index = static_cast<std::size_t>(id);
    return index < std::size(names) ? names[index] : "?";
}

// Bound to the order of PopupType in the same way as MenuName is to its enum.
const char* PopupName(PopupType type) {
    static const char* const names[] = {"Message", "MessageAd", "MessageIcon", "MessageTutorial"};
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(names) ? names[index] : "?";
}

// The entries of the level grid as the player sees them: number, lock and earned stars.
json LevelEntries(const Scene& scene) {
    json entries = json::array();
    auto* select = scene.FindFirst<LevelSelect>();
    // Away from the level grid the answer is an empty array, not null.
    if (select == nullptr || !select->Owner().ActiveInHierarchy())
        return entries;
    // Pool entries may be empty references or switched off; both are passed over, so the array can
    // be shorter than the pool.
    for (const auto& ref : select->m_levelPool) {
        UILevel* entry = ref.Get();
        if (entry == nullptr || !entry->Owner().ActiveInHierarchy())
            continue;
        const auto* group = entry->Owner().GetComponentInChildren<UIStarGroup>();
        const int stars = group ? group->Earned() : 0;
        const bool locked = entry->m_locked && entry->m_locked->ActiveSelf();
        // Ids count from 0 and the player's numbers from 1: id 6 is reported as 7.
        entries.push_back({{"number", entry->Id() + 1},
                           {"locked", locked},
                           {"stars", stars},
                           {"won", entry->Won()}});
    }
    return entries;
}

json PackEntries(const Scene& scene) {
    json packs = json::array();
    for (PackButton* button : FindAll<PackButton>(scene)) {
        if (!button->Owner().ActiveInHierarchy())
            continue;
        bool locked = false;
        // One active lock part is enough to call the pack locked; empty references count as
        // unlocked.
        for (const auto& part : button->lockObjects)
            locked = locked || (part && part->ActiveSelf());
        packs.push_back({{"pack", button->m_packID}, {"locked", locked}});
    }
    return packs;
}

json ShownPopups(const Scene& scene) {
    json popups = json::array();
    auto* factory = scene.FindFirst<PopupFactory>();
    for (Popup* popup : FindAll<Popup>(scene)) {
        // Both tests are needed: the popup's own flag, and that no object above it is switched
        // off.
        if (!popup->displayed() || !popup->Owner().ActiveInHierarchy())
            continue;
        json entry{{"title", popup->titleHolder ? popup->titleHolder->text : ""}};
        // Without a factory the "type" field is left out, whereas a missing title holder gives an
        // empty title.
        if (factory != nullptr)
            entry["type"] = PopupName(factory->GetPopupType(*popup));
        popups.push_back(entry);
    }
    return popups;
}

// How the pieces lie now, one row of quarter turns (0-3) a row, "." for an empty cell.
json Rotations(const LevelBoard& board) {
    json rows = json::array();
    for (int r = 0; r < board.Rows(); ++r) {
        std::string row;
        // The remainder drops full turns, so a rotation of 5 prints "1". A row of four cells with
        // the second empty may read "0.31".
        for (int c = 0; c < board.Columns(); ++c)
            row += board.PieceAt({r, c}) ? char('0' + board.At({r, c}).rotation % 4) : '.';
        rows.push_back(row);
    }
    return rows;
}

// The result screen on show, as its labels read now (they count up) and its stars.
json Result(const Scene& scene) {
    // The first active screen answers for all; with none active the result is null.
    for (EndScreen* screen : FindAll<EndScreen>(scene)) {
        if (!screen->Owner().ActiveInHierarchy())
            continue;
        const auto label = [](const Ref<ScoreCountUp>& count) {
            return count && count->m_text ? json(count->m_text->text) : json(nullptr);
        };
        int stars = 0;
        // Counts the star objects switched on at this moment, so the number can grow while the
        // stars are being revealed.
        if (screen->m_scoreStars)
            for (const auto& star : screen->m_scoreStars->m_stars)
                stars += star && star->Owner().ActiveSelf() ? 1 : 0;
        return {{"score", label(screen->m_scoreDisplay)},
                {"total", label(screen->m_totalScore)},
                {"stars", stars}};
    }
    return nullptr;
}

// The focused button as `press` would name it: with its place among the pressable buttons of
// that name when there are several ("LevelEntry 7").
json FocusedName(const Button& focused, Vector2Int screen) {
    const Scene& scene = focused.Owner().GetScene();
    int place = 0, count = 0;
    // Goes through the list PressableButtons reports, counting those that share the name. With
    // three "LevelEntry" buttons and the second focused, count is 3 and place 2, giving
    // "LevelEntry 2"; a single one gives just its name.
    for (Button* button : Pressable::Buttons(scene, screen))
        if (button->Owner().Name() == focused.Owner().Name()) {
            ++count;
            if (button == &focused)
                place = count;
        }
    if (count <= 1)
        return focused.Owner().Name();
    return focused.Owner().Name() + " " + std::to_string(place);
}

// The keyboard's focus: the focused button's name, the board cursor's cell [row, column] while
// the board takes the keys and the cursor shows, or null.
json Focus(const Scene& scene, Vector2Int screen) {
    auto* focus = scene.FindFirst<MenuFocus>();
    if (focus == nullptr)
        return nullptr;
    // The button comes before the board cursor, but only while its ring shows; a focused button
    // without a ring falls through to the cursor.
    if (Button* button = focus->Focused(); button != nullptr && focus->RingShown())
        return FocusedName(*button, screen);
    const Corvane::GridCursor* cursor = focus->m_board.Get();
    // The cell holds the row in x and the column in y, the order that `cell` takes.
    if (cursor != nullptr && cursor->Live() && cursor->Shown())
        return json::array({cursor->Cell().x, cursor->Cell().y});
    return nullptr;
}

// The text of the current menu's title, as the player reads it now.
json MenuTitle(const MenuController& navigation) {
    // The menu's number is also its index in m_Menus; at() throws rather than reading past the
    // end.
    const auto id = static_cast<std::size_t>(navigation.CurrentMenu());
    std::vector<const SceneObject*> open;
    if (const SceneObject* menu = navigation.m_Menus.at(id).reference.Get())
        open.push_back(menu);
    // A depth-first search with its own stack, starting at the menu object itself. Children are
    // popped last first, so if several objects named "Title" carry a text, the one under the later
    // child is found first.
    while (!open.empty()) {
        const SceneObject* o = open.back();
        open.pop_back();
        if (const auto* text = o->GetComponent<Text>(); text && o->Name() == "Title")
            return text->text;
        for (const auto& child : o->Children())
            open.push_back(child.get());
    }
    return nullptr;
}

// The settings as the game holds them now, a field for each row of the settings table.
json SettingsNow(Scene& scene) {
    // Looked up once and shared by the rows, so the whole object describes the same set of
    // targets.
    const Settings::Targets targets = Settings::In(scene);
    json settings = json::object();
    // The language is reported by its own function, the other rows through InEffect. A new row in
    // the table appears here without a change, under its field name.
    for (const Settings::Row& row : Settings::Rows())
        settings[std::string(row.field)] = row.kind == Settings::Kind::Language
                                               ? json(Settings::Language())
                                               : json(Settings::InEffect(row, targets));
    return settings;
}

} // namespace

namespace {

// The one test of "a board is shown" for both functions below. It includes the camera, which lets
// CellScreenPoint use Camera::Main() without checking it again.
const Corvane::Grid* ShownGrid(Engine& engine) {
    auto* grid = engine.GetScene().FindFirst<Corvane::Grid>();
    if (grid == nullptr || Camera::Main() == nullptr || !grid->Owner().ActiveInHierarchy())
        return nullptr;
    return grid;
}

} // namespace

std::optional<Vector2Int> BoardCells(Engine& engine) {
    const Corvane::Grid* grid = ShownGrid(engine);
    if (grid == nullptr)
        return std::nullopt;
    // MatrixSize holds columns in x and rows in y, so the two are swapped: a board 6 wide and 8
    // high gives {8, 6}.
    return Vector2Int{grid->MatrixSize().y, grid->MatrixSize().x};
}

std::optional<Vector2> CellScreenPoint(Engine& engine, int row, int column) {
    const Corvane::Grid* grid = ShownGrid(engine);
    if (grid == nullptr)
        return std::nullopt;
    // The cell is not checked against the board's size here; a caller that needs it inside the
    // board can compare it with BoardCells.
    return Camera::Main()->WorldToScreenPoint(grid->IndexToWorldPosition({row, column}));
}

std::optional<Vector2> PressablePoint(Engine& engine, const std::string& name, int index) {
    const Scene& scene = engine.GetScene();
    const Vector2Int screen = engine.GetFacilities().GetVideo().ScreenSize();
    // The index falls only for a button of that name that has a press point, so covered ones take
    // no number. For index 2 the first such button brings it to 1 and the second to 0, which
    // returns its point. An index of 0 or less matches nothing.
    for (Button* button : FindAll<Button>(scene))
        if (button->Owner().Name() == name)
            if (auto point = Pressable::PressPoint(scene, *button, screen); point && --index == 0)
                return point;
    return std::nullopt;
}

std::vector<std::string> PressableButtons(Engine& engine) {
    const Scene& scene = engine.GetScene();
    const Vector2Int screen = engine.GetFacilities().GetVideo().ScreenSize();
    std::vector<std::string> names;
    for (Button* button : Pressable::Buttons(scene, screen))
        names.push_back(button->Owner().Name());
    return names;
}

std::string StateJson(Engine& engine) {
    const Scene& scene = engine.GetScene();
    json state;
    auto* navigation = scene.FindFirst<MenuController>();
    // Both branches are wrapped in json because the conditional needs one common type; the same
    // pattern repeats below.
    state["menu"] = navigation ? json(MenuName(navigation->CurrentMenu())) : json(nullptr);
    state["title"] = navigation ? MenuTitle(*navigation) : json(nullptr);
    state["timeScale"] = engine.GetTime().TimeScale();
    state["volume"] = AudioController::Volume();
    auto* language = scene.FindFirst<Localization::LanguageManager>();
    state["languageFile"] = language ? json(language->languageTag) : json(nullptr);

    auto* levels = scene.FindFirst<LevelController>();
    // A non-null level implies that `levels` was found, so the four fields that follow need to
    // test only `level`.
    const Level* level = levels ? levels->CurrentLevel() : nullptr;
    state["pack"] = level ? json(level->packID) : json(nullptr);
    state["level"] = level ? json(level->id) : json(nullptr);
    state["movesLeft"] = level ? json(levels->MovesLeft()) : json(nullptr);
    state["budget"] = level ? json(levels->CurrentLevelMaxMoves()) : json(nullptr);

    auto* board = scene.FindFirst<PipesController>();
    // Without a board this is false and score and stars are 0, but the rotations are null; a
    // script can tell "no board" from those.
    state["pipesConnected"] = board ? board->PipesConnected() : false;
    auto* cactus = scene.FindFirst<CactusController>();
    state["cactusHealth"] = cactus ? json(cactus->Health()) : json(nullptr);

    state["rotations"] = board ? Rotations(board->CurrentPlay().Board()) : json(nullptr);
    state["score"] = board ? board->CurrentPlay().Score() : 0;
    state["stars"] = board ? board->CurrentPlay().Stars() : 0;

    state["result"] = Result(scene);
    state["levels"] = LevelEntries(scene);
    state["packs"] = PackEntries(scene);
    state["popups"] = ShownPopups(scene);
    state["buttons"] = PressableButtons(engine);
    // Asks the engine again because SettingsNow takes a scene that is not const, unlike the
    // reference held above.
    state["settings"] = SettingsNow(engine.GetScene());
    state["focus"] = Focus(scene, engine.GetFacilities().GetVideo().ScreenSize());
    state["sounds"] = AudioController::TakeStartedSounds();
    const auto* hints = scene.FindFirst<HintController>();
    // Empty both when there is no hint controller and when it shows no hint; either way the field
    // is null.
    const auto hinted = hints ? hints->Shown() : std::nullopt;
    state["hint"] = hinted ? json::array({hinted->x, hinted->y}) : json(nullptr);
    const auto* endless = scene.FindFirst<EndlessBoards>();
    // An object only while an endless board is being played. The kind is written as its enum
    // number, and the best score is the one for that same kind.
    state["endless"] = endless && endless->Playing()
                           ? json{{"kind", static_cast<int>(endless->CurrentKind())},
                                  {"seed", endless->Seed()},
                                  {"best", endless->BestScore(endless->CurrentKind())}}
                           : json(nullptr);
    // A stored text need not be UTF-8 (a hand-edited store): its bad bytes show as U+FFFD
    // rather than end the line.
    return state.dump(-1, ' ', false, json::error_handler_t::replace);
}

} // namespace GameProbe
