#pragma once
// One entry of the level grid: the level's number, its best stars and a lock overlay. Its
// button calls Select, which tells whoever bound the entry which level it shows.
#include "flow/UIStarGroup.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

class UILevel : public platform::Component {
public:
    platform::Event<int> OnSelected;
    // Set in the template.
    platform::Ref<platform::SceneObject> m_locked;
    // Optional: shown whenever the lock overlay is hidden.
    platform::Ref<platform::SceneObject> m_unlocked;
    // Set in the template: the mark of a level already won, apart from one opened but not yet
    // won.
    platform::Ref<platform::SceneObject> m_won;
    // Found on the entry's object or its children when it wakes (or on first use, for an entry
    // filled before its menu was ever shown).
    platform::Ref<UIStarGroup> m_starGroup;
    platform::Ref<platform::Text> m_text;

    int Id() const { return m_id; }

    // Locked: the overlay shows, no star is earned, the number label keeps what it had.
    void SetLocked(int id);
    void SetUnlocked(int id, int stars);
    void SetLocked(bool state);
    // The target of the entry's button.
    void Select();
    void SetWon(bool won);
    bool Won() const { return m_won && m_won->ActiveSelf(); }

protected:
    void Awake() override;

private:
    UIStarGroup* StarGroup();
    platform::Text* Label();
    int m_id = 0;
};
