#pragma once
// The water's reach on the board: after every turn, the pieces that the water walk reaches
// from the tap show still, pale water in their channels, up to where it stops; and where it
// stops at a tee or a cross, a mark shows the one side the water leaves that junction by, so a
// path that looks whole but is not can be seen at a glance. It changes no rule.
#include "board/Grid.h"
#include "board/Play.h"
#include "platform/SpriteAsset.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <optional>
#include <vector>

class WaterReach : public platform::Component {
public:
    // One placed piece of the board.
    struct Piece {
        platform::Vector2Int cell{0, 0};
        platform::SceneObject* object = nullptr;
        int type = 0;
    };
    // The side the water leaves a junction by, where the reach ends on one.
    struct JunctionExit {
        platform::Vector2Int cell{0, 0};
        int side = 0;
    };

    // Editor-set, by piece type id: the picture of each piece as it lies dry and as the reach
    // shows it.
    std::vector<platform::Sprite> m_plainSprites;
    std::vector<platform::Sprite> m_reachSprites;
    // The mark on the junction's side: a picture pointing right, turned to the side.
    platform::Ref<platform::SceneObject> m_exitMark;

    // Shows the reach of `play` on its pieces, or none when `on` is false.
    void Show(const Play& play, const std::vector<Piece>& pieces, const Corvane::Grid& grid,
              bool on);
    // The junction the reach ends on and the side it sends the water out by; none when the
    // reach ends anywhere else or the board is solved.
    static std::optional<JunctionExit> ExitOf(const Play& play);
    // The junction side marked now.
    std::optional<JunctionExit> MarkedExit() const { return m_marked; }

private:
    void Mark(const std::optional<JunctionExit>& exit, const Corvane::Grid& grid);

    std::optional<JunctionExit> m_marked;
};
