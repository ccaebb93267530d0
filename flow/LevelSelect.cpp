#include "flow/LevelSelect.h"

#include "levels/PackProgress.h"
#include "localization/TranslatedText.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneSingleton.h"

using namespace platform;

::LevelController* LevelSelect::LevelController() {
    return CachedInScene(m_levelController);
}

UILevel& LevelSelect::Entry(std::size_t index) {
    if (index < m_levelPool.size()) {
        if (UILevel* pooled = m_levelPool[index].Get())
            return *pooled;
    }
    SceneObject& clone = GetEngine().GetScene().Instantiate(m_uiLevelTemplate, m_holder.Get());
    UILevel* entry = clone.GetComponentInChildren<UILevel>();
    if (entry == nullptr)
        entry = &clone.AddComponent<UILevel>();
    if (index < m_levelPool.size()) {
        // A pooled entry that was destroyed is replaced, and so is its binding.
        m_levelPool[index].Reset(entry);
        m_bindings.resize(m_levelPool.size(), 0);
        m_bindings[index] = 0;
    } else {
        m_levelPool.emplace_back(entry);
    }
    return *entry;
}

void LevelSelect::Bind(std::size_t index, UILevel& entry, bool open) {
    if (m_bindings.size() < m_levelPool.size())
        m_bindings.resize(m_levelPool.size(), 0);
    // Whatever the entry did for an earlier pack goes; only an open level gets a new binding.
    if (m_bindings[index] != 0)
        entry.OnSelected.Unsubscribe(m_bindings[index]);
    m_bindings[index] =
        open ? entry.OnSelected.Subscribe(*this, [this](int id) { StartLevel(id); }) : 0;
}

void LevelSelect::Populate(int packID) {
    if (packID != m_packID) {
        if (ScrollView* scroll = m_scroll.Get())
            scroll->SetVerticalNormalizedPosition(1);
    }
    m_packID = packID;
    // The title names the pack, in whatever language is shown now or later.
    if (Localization::TranslatedText* title = m_title.Get()) {
        title->key = "pack_name_" + std::to_string(packID);
        title->UpdateText();
    }

    const std::vector<Pack>& packs = LevelController()->Packs();
    const Pack& pack = packs.at(static_cast<std::size_t>(packID));
    std::size_t i = 0;
    for (; i < pack.levels.size(); ++i) {
        const Level& level = pack.levels[i];
        UILevel& entry = Entry(i);
        entry.Owner().SetActive(true);
        const bool locked = level.Locked() && lockLevels;
        Bind(i, entry, !locked);
        if (locked)
            entry.SetLocked(static_cast<int>(i));
        else
            entry.SetUnlocked(static_cast<int>(i), level.MaxStars());
        entry.SetWon(!locked && PackProgress::Won(packs, static_cast<std::size_t>(packID), i));
    }
    // Entries left over from a larger pack would offer levels this pack does not have.
    for (; i < m_levelPool.size(); ++i) {
        if (UILevel* spare = m_levelPool[i].Get()) {
            Bind(i, *spare, false);
            spare->Owner().SetActive(false);
        }
    }
}

void LevelSelect::StartLevel(int levelID) {
    if (OnStartLevel.HasListeners())
        OnStartLevel.Invoke(m_packID, levelID);
}
