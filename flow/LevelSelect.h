#pragma once
// The level grid of one pack: entries from a pool, reused from pack to pack, each showing its
// level's number, best stars and lock. Selecting an open entry raises OnStartLevel(pack, level).
#include "flow/UILevel.h"
#include "levels/LevelController.h"
#include "localization/TranslatedText.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Scene.h"
#include "platform/ui/ScrollView.h"

#include <vector>

class LevelSelect : public platform::Component {
public:
    platform::Event<int, int> OnStartLevel;
    // When cleared, every level shows open and can be started.
    bool lockLevels = true;
    // Found in the scene on first use, and again when destroyed.
    platform::Ref<::LevelController> m_levelController;
    // Set in the scene.
    platform::Template m_uiLevelTemplate;
    platform::Ref<platform::SceneObject> m_holder;
    // Entry i always shows level i; grows to the largest pack shown.
    std::vector<platform::Ref<UILevel>> m_levelPool;
    platform::Ref<platform::ScrollView> m_scroll;
    // Set in the scene: the screen's title, which names the pack shown.
    platform::Ref<Localization::TranslatedText> m_title;

    ::LevelController* LevelController();
    int PackID() const { return m_packID; }

    // Called by the pack-select controls with their pack, beside the switch to this menu.
    void Populate(int packID);
    void StartLevel(int levelID);

private:
    UILevel& Entry(std::size_t index);
    void Bind(std::size_t index, UILevel& entry, bool open);

    // The selection listener each pool entry has from this screen (0 = none).
    std::vector<platform::Event<int>::Id> m_bindings;
    int m_packID = 0;
};
