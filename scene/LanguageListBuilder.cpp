/*
 * Builds the language list on a canvas of its own: a panel with a title, a close button and a
 * scrolling two-column grid with one button per language option. The LanguageList component
 * receives references to the list, the scroll view, the grid and the entries. The settings
 * controller's event opens it, an entry's click passes its option to Choose, and the close button
 * calls Close. The panel, title, names and entries get their final measures from a Shape, in the
 * orientation callback near the end of Build.
 */
#include "scene/LanguageListBuilder.h"

#include "flow/LanguageList.h"
#include "flow/SettingsController.h"
#include "localization/MirroredLayout.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/storage/ResourceStore.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/SafeArea.h"
#include "presentation/OrientationLayout.h"
#include "scene/SceneArt.h"
#include "uikit/UiKit.h"

#include <cctype>

using namespace platform;
using UiKit::Place;

namespace LanguageListBuilder {

namespace {

// Above the menus, below the popups (100) and the keyboard's focus ring.
constexpr int SORTING_ORDER = 50;

// The list in each shape of the screen: two names a row, each a finger's press high with room
// between them (on a phone at least 48 CSS px high and 8 apart).
// The panel's frame stretches with it, so the title and the names start lower on a tall one.
struct Shape {
    Vector2 panel, entry, gap;
    // titleY and namesY are measured from the panel's top edge, so a more negative value is lower.
    float titleY, namesY, namesHeight, fontSize;
};
// The names take 2 * 400 + 32 = 832 of the panel's 1000 units across and end 190 + 590 = 780 down,
// leaving 80 of its 860 below them.
constexpr Shape LANDSCAPE{{1000, 860}, {400, 112}, {32, 24}, -110, -190, 590, 38};
constexpr Shape PORTRAIT{{740, 1300}, {322, 112}, {20, 28}, -150, -250, 920, 32};

std::string ObjectName(const LanguageChoice::Option& option) {
    std::string name = option.name;
    // toupper is undefined for negative char values, hence the inner cast. Only the first byte
    // changes: "english" gives "LanguageEnglish".
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return "Language" + name;
}

} // namespace

void Build(Scene& scene, const Menus& menus) {
    const ResourceStore& art = scene.GetEngine().GetFacilities().GetResources();
    SceneObject& canvas = UiKit::MakeCanvas(scene, "LanguageCanvas", SORTING_ORDER);
    canvas.AddComponent<Localization::MirroredLayout>();
    SceneObject& list = UiKit::Stretched(canvas, "LanguageList").Owner();
    list.SetActive(false);
    // Sits on the canvas, not on the list, so hiding the list does not deactivate the component
    // that has to open it.
    auto& languages = canvas.AddComponent<LanguageList>();
    languages.m_settings.Reset(menus.settings);
    languages.m_list.Reset(&list);

    list.AddComponent<SafeArea>();
    UiKit::Backdrop(list, "Shade", nullptr, UiKit::SHADE).Owner().AddComponent<SafeArea>().toEdges =
        true;
    Image& panelImage = UiKit::Picture(list, "Panel", {{0.5f, 0.5f}, {0, 0}, LANDSCAPE.panel},
                                       SceneArt::Load(art, "popup_frame"));
    panelImage.preserveAspect = false;
    SceneObject& panel = panelImage.Owner();
    RectTransform& title =
        *UiKit::Title(panel, "Title", {{0.5f, 1}, {0, -110}, {640, 90}}, "setting_language", 56)
             .GetComponent<RectTransform>();
    Button& close =
        UiKit::IconButton(panel, "CloseButton", {{1, 1}, {-40, -40}, {104, 104}},
                          SceneArt::Load(art, "button_round"), SceneArt::Load(art, "icon_close"));
    close.onClick.Subscribe(languages, [&languages] { languages.Close(); });

    // The names scroll in a viewport under the title.
    RectTransform& viewport = UiKit::Widget(panel, "Names", {{0.5f, 1}, {0, -190}, {0, 0}});
    // Pinned by its top edge, the viewport grows downwards when its height goes from 590 to 920.
    viewport.pivot = {0.5f, 1};
    viewport.Owner().AddComponent<Image>().color = {1, 1, 1, 0}; // catches drags between names
    RectTransform& content =
        UiKit::Widget(viewport.Owner(), "Content", {{0.5f, 1}, {0, 0}, {0, 0}});
    content.pivot = {0.5f, 1};
    auto& grid = content.Owner().AddComponent<GridLayout>();
    grid.columns = 2;
    auto& scroll = viewport.Owner().AddComponent<ScrollView>();
    scroll.viewport.Reset(&viewport);
    scroll.content.Reset(&content);
    languages.m_scroll.Reset(&scroll);
    languages.m_grid.Reset(&grid);

    for (const LanguageChoice::Option& option : LanguageChoice::Options()) {
        Button& entry = UiKit::TextButton(content.Owner(), ObjectName(option),
                                          {{0.5f, 0.5f}, {0, 0}, LANDSCAPE.entry},
                                          SceneArt::Load(art, "button_primary"), "", 38);
        Image& mark = UiKit::Picture(entry.Owner(), "Chosen", {{1, 1}, {-24, -24}, {44, 44}},
                                     SceneArt::Load(art, "badge_won"));
        // Otherwise the mark could take presses meant for the button under it.
        mark.raycastTarget = false;
        Text* caption = entry.Owner().FindChild("Caption")->GetComponent<Text>();
        // The entry and the click listener both keep the option's address, so Options() must
        // return storage that outlives them.
        languages.m_entries.push_back(
            {&option, Ref<Text>(caption), Ref<SceneObject>(&mark.Owner())});
        entry.onClick.Subscribe(languages, [&languages, &option] { languages.Choose(option); });
    }

    RectTransform& panelRect = *panel.GetComponent<RectTransform>();
    // The callback can run after Build has returned, so its captures refer to components the scene
    // owns, and it reaches the captions through m_entries.
    list.AddComponent<OrientationLayout>().Add(
        [&panelRect, &title, &viewport, &content, &grid, &languages](bool portrait) {
            const Shape& shape = portrait ? PORTRAIT : LANDSCAPE;
            const float width = 2 * shape.entry.x + shape.gap.x;
            panelRect.sizeDelta = shape.panel;
            title.anchoredPosition.y = shape.titleY;
            viewport.anchoredPosition.y = shape.namesY;
            viewport.sizeDelta = {width, shape.namesHeight};
            // Matches the viewport's width, so no column hangs over the side; the content's height
            // is left alone here.
            content.sizeDelta.x = width;
            grid.cellSize = shape.entry;
            grid.spacing = shape.gap;
            for (const LanguageList::Entry& entry : languages.m_entries)
                entry.caption->fontSize = shape.fontSize;
        });

    SettingsController& settings = *menus.settings;
    settings.OnLanguageListAsked.Subscribe(languages, [&languages] { languages.Open(); });
}

} // namespace LanguageListBuilder
