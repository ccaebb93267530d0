/*
 * Flips a tree of interface objects left to right by rewriting its rectangles, text alignment and
 * grid direction in place. The component remembers which way it stands and flips only when the
 * wanted direction differs, first at Start and then through the manager's change callback. Without
 * a language manager the layout counts as left to right.
 */
#include "localization/MirroredLayout.h"

#include "localization/LanguageManager.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <utility>

namespace Localization {

using platform::Text;

namespace {

Text::Align Opposite(Text::Align align) {
    switch (align) {
    case Text::Align::Start:
        return Text::Align::End;
    case Text::Align::End:
        return Text::Align::Start;
    default:
        return align;
    }
}

void Mirror(platform::RectTransform& rect) {
    // Both edges are worked out before either is written, since each new one needs the other's old
    // value: anchors 0 to 0.25 become 0.75 to 1.
    const float left = 1 - rect.anchorMax.x, right = 1 - rect.anchorMin.x;
    rect.anchorMin.x = left;
    rect.anchorMax.x = right;
    rect.pivot.x = 1 - rect.pivot.x;
    rect.anchoredPosition.x = -rect.anchoredPosition.x;
    rect.mirrored = !rect.mirrored;
}

} // namespace

void MirrorLayout(platform::SceneObject& root, bool gridsRightToLeft) {
    for (platform::RectTransform* rect : root.GetComponentsInChildren<platform::RectTransform>())
        Mirror(*rect);
    for (Text* text : root.GetComponentsInChildren<Text>())
        text->horizontal = Opposite(text->horizontal);
    // Grid direction is set, not toggled, so unlike the rest it doesn't depend on how often the
    // tree was flipped.
    for (platform::GridLayout* grid : root.GetComponentsInChildren<platform::GridLayout>())
        grid->rightToLeft = gridsRightToLeft;
}

void MirrorForReadingDirection(platform::SceneObject& root) {
    const LanguageManager* manager = LanguageManager::Instance();
    // Meant for one call per newly built tree: no state is kept here, so a second call would turn
    // the positions back.
    if (manager && manager->RightToLeft())
        MirrorLayout(root, true);
}

void MirroredLayout::Start() {
    const LanguageManager* manager = LanguageManager::Instance();
    Apply(manager && manager->RightToLeft());
    LanguageManager::FollowChanges(*this, [this] {
        const LanguageManager* changed = LanguageManager::Instance();
        Apply(changed && changed->RightToLeft());
    });
}

void MirroredLayout::Apply(bool rightToLeft) {
    // Flipping is a toggle, so a repeated request for the same direction must do nothing.
    if (rightToLeft != m_mirrored)
        Mirror();
}

// Mirroring twice gives back the original layout, so one pass serves both directions.
void MirroredLayout::Mirror() {
    m_mirrored = !m_mirrored;
    MirrorLayout(Owner(), m_mirrored);
    for (const auto& icon : directionalIcons)
        if (icon)
            icon->flipHorizontal = !icon->flipHorizontal;
}

} // namespace Localization
