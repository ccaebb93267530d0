#include "flow/SettingsController.h"

#include "flow/LanguageChoice.h"
#include "levels/ProgressKeys.h"
#include "levels/SaveManager.h"
#include "localization/LanguageManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

#include <algorithm>

using namespace platform;

namespace {

// The language row names the chosen language in itself, in a face that draws it.
void ShowLanguage(Text& text) {
    const LanguageChoice::Option& language = LanguageChoice::Find(Settings::Language());
    text.text = LanguageChoice::ShownName(language);
    text.font = LanguageChoice::FontFor(language);
    text.font.bold = true;
}

// Spans `rect` over column `column` of `columns` (or centres it there), on the mirrored side
// where the layout reads right to left.
void InColumn(RectTransform& rect, int column, int columns, bool span) {
    float start = float(column) / float(columns), end = float(column + 1) / float(columns);
    if (!span)
        start = end = (start + end) / 2;
    rect.anchorMin.x = rect.mirrored ? 1 - end : start;
    rect.anchorMax.x = rect.mirrored ? 1 - start : end;
}

} // namespace

Settings::Targets SettingsController::Targets() const {
    const Facilities& facilities = GetEngine().GetFacilities();
    return {&Owner().GetScene(), m_motion.Get(), m_board.Get(),
            facilities.HasDevice() ? &facilities.GetDevice() : nullptr};
}

void SettingsController::Start() {
    Settings::ApplyAll(Targets());
    // A tick on each turn the player makes, while the vibration row is on.
    if (PipesController* board = m_board.Get())
        board->OnRotate.Subscribe(*this, [this] {
            const Settings::Targets targets = Targets();
            if (Settings::InEffect(Settings::Named("Vibration"), targets))
                targets.device->Vibrate(m_turnTickMs);
        });
    ShowState();
}

void SettingsController::ShowState() {
    const Settings::Targets targets = Targets();
    const int columns = std::max(1, m_columns);
    const auto rows = std::count_if(m_rows.begin(), m_rows.end(), [&](const RowView& view) {
        return Settings::Offered(*view.row, targets);
    });
    // The rows and the one object after them, as evenly over the columns as they go.
    const int perColumn = (int(rows) + 1 + columns - 1) / columns;
    const auto place = [&](RectTransform& rect, int index, float extra, bool span) {
        InColumn(rect, index / perColumn, columns, span);
        rect.anchoredPosition.y = m_firstRowY - m_rowStep * (float(index % perColumn) + extra);
    };
    int shown = 0;
    for (const RowView& view : m_rows) {
        const bool offered = Settings::Offered(*view.row, targets);
        if (RectTransform* object = view.object.Get()) {
            object->Owner().SetActive(offered);
            place(*object, shown, 0, true);
        }
        shown += offered ? 1 : 0;
        Text* text = view.state.Get();
        if (text == nullptr)
            continue;
        if (view.row->kind == Settings::Kind::Language)
            ShowLanguage(*text);
        else
            text->text = Localization::LanguageManager::Get(
                Settings::IsOn(*view.row) ? "setting_on" : "setting_off");
    }
    if (RectTransform* after = m_afterRows.Get())
        place(*after, shown, 0.3f, false);
}

void SettingsController::Press(const Settings::Row& row) {
    if (row.kind == Settings::Kind::Language) {
        OnLanguageListAsked.Invoke();
        return;
    }
    Settings::Set(row, !Settings::IsOn(row), Targets());
    ShowState();
}

void SettingsController::ChooseLanguage(const std::string& name) {
    Settings::SetLanguage(name);
    LanguageChoice::Apply(Owner().GetScene(), LanguageChoice::Find(name));
    ShowState();
}

void SettingsController::ResetProgress() {
    static const std::vector<Pack> none;
    {
        // All of it or, after a kill, none.
        const SaveManager::Transaction batch;
        for (const std::string& key : ProgressKeys::Keys(m_levels ? m_levels->Packs() : none))
            SaveManager::Remove(key);
    }
    if (m_levels)
        m_levels->ShutPacksAsListed();
    Log::Info("Progress reset");
    OnProgressReset.Invoke();
}
