#pragma once
// Lays the interface below its object out mirrored when the loaded language reads right to
// left, as phones do: what sits on the left moves to the right and the other way round,
// text that starts at the left edge starts at the right one, grids fill from the right, and
// the arrows that point back or on turn round. Centred things stay where they are.
//
// It acts when it first runs, once every language manager has chosen its language, and again
// at each language change.
#include "platform/core/Component.h"
#include "platform/ui/Image.h"

#include <vector>

namespace platform {
class SceneObject;
}

namespace Localization {

// Mirrors `root` and everything below it once (mirroring twice gives back the layout);
// `gridsRightToLeft` is the direction its grids fill in afterwards.
void MirrorLayout(platform::SceneObject& root, bool gridsRightToLeft);
// For interface built while the game runs (a popup, an advert): mirrored at once when the
// loaded language reads right to left, as the menus are.
void MirrorForReadingDirection(platform::SceneObject& root);

class MirroredLayout : public platform::Component {
public:
    std::vector<platform::Ref<platform::Image>> directionalIcons;

    // Mirrors or unmirrors the layout so that it reads in the given direction.
    void Apply(bool rightToLeft);
    bool Mirrored() const { return m_mirrored; }

protected:
    void Start() override;

private:
    void Mirror();

    bool m_mirrored = false;
};

} // namespace Localization
