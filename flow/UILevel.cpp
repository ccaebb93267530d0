/*
 * Fills one grid entry from a level id and its stars, and hands that id back through OnSelected
 * when tapped. The won mark is set apart: neither locking nor unlocking touches it, so a caller
 * that refills an entry must also call SetWon.
 */
#include "flow/UILevel.h"

#include <string>

using namespace platform;

void UILevel::Awake() {
    StarGroup();
    Label();
}

UIStarGroup* UILevel::StarGroup() {
    if (!m_starGroup)
        m_starGroup.Reset(GetComponentInChildren<UIStarGroup>());
    return m_starGroup.Get();
}

Text* UILevel::Label() {
    if (!m_text)
        m_text.Reset(GetComponentInChildren<Text>());
    return m_text.Get();
}

void UILevel::SetLocked(bool state) {
    if (SceneObject* overlay = m_locked.Get())
        overlay->SetActive(state);
    if (SceneObject* open = m_unlocked.Get())
        open->SetActive(!state);
}

void UILevel::SetWon(bool won) {
    if (SceneObject* mark = m_won.Get())
        mark->SetActive(won);
}

// The argument type picks the overload: SetLocked(0) locks the entry as level 0, while
// SetLocked(false) only hides the overlay.
void UILevel::SetLocked(int id) {
    m_id = id;
    SetLocked(true);
    if (UIStarGroup* stars = StarGroup())
        stars->SetStatus(0);
}

void UILevel::SetUnlocked(int id, int stars) {
    SetLocked(false);
    m_id = id;
    // Ids count from 0 and the label from 1, so id 0 reads "1".
    if (Text* label = Label())
        label->text = std::to_string(id + 1);
    if (UIStarGroup* group = StarGroup())
        group->SetStatus(stars);
}

void UILevel::Select() {
    if (OnSelected.HasListeners())
        OnSelected.Invoke(m_id);
}
