#pragma once
// The list of languages the settings screen opens: "device" and every shipped language, each
// named in its own words and script. A choice applies at once and closes the list, as do its
// close button and the back key. It lies on a canvas of its own above the menus, so that the
// menus take no keys while it is up.
#include "flow/LanguageChoice.h"
#include "flow/SettingsController.h"
#include "platform/core/Component.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

#include <vector>

class LanguageList : public platform::Component {
public:
    // Set in the scene.
    platform::Ref<SettingsController> m_settings;
    platform::Ref<platform::SceneObject> m_list; // shown while open
    platform::Ref<platform::ScrollView> m_scroll;
    platform::Ref<platform::GridLayout> m_grid; // the names, `columns` a row
    struct Entry {
        const LanguageChoice::Option* option = nullptr;
        platform::Ref<platform::Text> caption;
        platform::Ref<platform::SceneObject> chosenMark;
    };
    std::vector<Entry> m_entries;

    // Shows the list scrolled so that the chosen language is in sight.
    void Open();
    void Close();
    bool Shown() const { return m_list && m_list->ActiveSelf(); }
    void Choose(const LanguageChoice::Option& option);

protected:
    // After every Update, so that the back key that closes the list closes nothing else.
    void LateUpdate() override;

private:
    void ShowEntries();
};
