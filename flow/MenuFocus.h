#pragma once
// Keyboard play on the menus, popups and adverts: Tab (Shift+Tab back) steps a visible focus
// through the buttons a player can press now in reading order, the arrow keys move it to the
// nearest button that way on the screen, and Enter or Space presses the focused one. Reading
// order runs right to left for a language that reads so; the arrows follow the screen, and so
// the mirrored layout. The focus shows from the first key until the pointer is pressed, and it
// stays out of the way while the board takes the keys.
#include "board/GridCursor.h"
#include "platform/core/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

#include <string>
#include <vector>

class MenuFocus : public platform::Component {
public:
    // Set in the scene: the board's cursor, and the ring drawn round the focused button (on a
    // canvas above everything, so that it shows over popups and adverts too).
    platform::Ref<Corvane::GridCursor> m_board;
    platform::Ref<platform::RectTransform> m_ring;
    float m_ringMargin = 12; // canvas units outside the button
    // The buttons a screen's focus comes out on when it has one of them (the way on: Next,
    // Retry, Resume); otherwise its first button in reading order that is not a back arrow.
    std::vector<std::string> m_firstChoices;
    // Buttons that Tab reaches before the rest, in this order, where reading the screen row by
    // row would mislead: the main menu's column of round buttons beside Play reads top down
    // after the main buttons, not mixed into their rows (its gear would come last).
    std::vector<std::string> m_ringOrder;

    platform::Button* Focused() const { return m_focused.Get(); }
    // The ring shows round the focused button while the keys are in use.
    bool RingShown() const { return m_keyboard && Focused() != nullptr; }

protected:
    void Update() override;
    void LateUpdate() override;

private:
    struct Target {
        platform::Button* button;
        platform::Vector2 centre; // screen pixels
    };
    std::vector<Target> Targets() const;
    bool Focusable(platform::Button& button) const;
    void Focus(platform::Button* button);
    void FocusFirst(const std::vector<Target>& targets);
    void Step(const std::vector<Target>& targets, int direction);
    void MoveTowards(const std::vector<Target>& targets, platform::Vector2 direction);
    bool RightToLeft() const;

    platform::Ref<platform::Button> m_focused;
    bool m_keyboard = false; // the keys are in use, until the pointer is pressed
};
