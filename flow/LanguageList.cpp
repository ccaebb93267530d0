#include "flow/LanguageList.h"

#include "flow/ScreenLayers.h"
#include "flow/SettingsTable.h"
#include "platform/Input.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"

using namespace platform;

void LanguageList::Open() {
    if (!m_list)
        return;
    ShowEntries();
    m_list->SetActive(true);
    if (ScrollView* scroll = m_scroll.Get())
        scroll->SetVerticalNormalizedPosition(1);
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
