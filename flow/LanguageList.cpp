/*
 * Opens the language list, fills in its entries and closes it again. Open refreshes the entries
 * from the stored setting, activates the list and then scrolls it; Choose passes the option's name
 * to the settings controller and closes. Whether the list is open is read from the list object's
 * own active state, so there is no separate flag to keep in step.
 */
#include "flow/LanguageList.h"

#include "flow/ScreenLayers.h"
#include "flow/SettingsTable.h"
#include "platform/Input.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"

#include <algorithm>

using namespace platform;

void LanguageList::Open() {
    if (!m_list)
        return;
    ShowEntries();
    m_list->SetActive(true);
    ScrollView* scroll = m_scroll.Get();
    GridLayout* grid = m_grid.Get();
    if (scroll == nullptr || grid == nullptr)
        return;
    // The rows scroll by the same share as the chosen one's row is down the list, which keeps
    // that row inside a view of a few rows.
    grid->Arrange();
    const std::string chosen = LanguageChoice::Find(Settings::Language()).name;
    const int columns = std::max(grid->columns, 1);
    // Rounded up so that a part-filled last row counts: 17 entries in 2 columns make (17 + 1) / 2
    // = 9 rows.
    const int rows = (int(m_entries.size()) + columns - 1) / columns;
    int row = 0;
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].option->name == chosen)
            row = int(i) / columns;
    // The first row gives 1 and the last 0; row 2 of 9 gives 1 - 2/8 = 0.75. A single row would
    // divide by zero, so it takes 1 directly.
    scroll->SetVerticalNormalizedPosition(rows > 1 ? 1 - float(row) / float(rows - 1) : 1);
}

void LanguageList::Close() {
    if (m_list)
        m_list->SetActive(false);
}

void LanguageList::Choose(const LanguageChoice::Option& option) {
    if (SettingsController* settings = m_settings.Get())
        settings->ChooseLanguage(option.name);
    Close();
}

void LanguageList::ShowEntries() {
    const std::string chosen = LanguageChoice::Find(Settings::Language()).name;
    for (const Entry& entry : m_entries) {
        if (Text* caption = entry.caption.Get()) {
            caption->text = LanguageChoice::ShownName(*entry.option);
            caption->font = LanguageChoice::FontFor(*entry.option);
            // Set after the assignment, which replaces the whole font and its bold setting.
            caption->font.bold = true;
        }
        if (SceneObject* mark = entry.chosenMark.Get())
            mark->SetActive(entry.option->name == chosen);
    }
}

void LanguageList::LateUpdate() {
    if (!Shown() || !GetEngine().GetInput().BackKeyDown())
        return;
    // A popup over the list takes the back key itself.
    const Canvas* canvas = ScreenLayers::CanvasOf(*m_list);
    if (canvas != nullptr && ScreenLayers::CoveredAbove(Owner().GetScene(), canvas->CurrentScreen(),
                                                        canvas->sortingOrder))
        return;
    Close();
}
