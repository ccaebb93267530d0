#pragma once
// What a hint tells the player: the next piece to turn on the cheapest route that solves the
// board as it stands, found by the exact solver on the level's current turns.
#include "board/Play.h"
#include "platform/core/Maths.h"

class HintFinder {
public:
    struct Hint {
        enum class Kind {
            Turn,          // turn `cell` `turns` times
            NoRoute,       // no route is left within the moves
            NeedsEveryMove // a route needs every move left, so the move a hint costs would lose it
        };
        Kind kind = Kind::NoRoute;
        platform::Vector2Int cell{0, 0};
        int turns = 0;
    };

    // The hint for a level being played; NoRoute for one that is over.
    static Hint For(const Play& play);
};
