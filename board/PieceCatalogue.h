#pragma once
// The pipe pieces a level can name, by type id: pictures, open sides and the fill animations.
// Pure data, so the scene builder, the level tool and the tests all read the same table.
#include "board/PipeRules.h"
#include "platform/core/Maths.h"

#include <string>
#include <vector>

struct PieceInfo {
    int typeId = 0;
    std::string name;
    std::string sprite;
    PipeRules::Connections connections{};
    // Frame k (1-based) of a fill is the sprite prefix + k.
    std::string fillUpPrefix, fillDownPrefix;
    int fillFrames = 0;
    // When the water enters by direction.x and leaves by direction.y while the picture stands
    // at `angle` degrees, the piece plays its "down" fill.
    struct ReverseFill {
        float angle;
        platform::Vector2Int direction;
    };
    std::vector<ReverseFill> reverseFill;
};

class PieceCatalogue {
public:
    static constexpr int EMPTY = 0, CORNER = 1, STRAIGHT = 2, TEE = 3, CROSS = 4;
    static constexpr int FILL_FRAMES = 8;

    // Indexed by type id; entry 0 is the empty cell and is never placed.
    static const std::vector<PieceInfo>& Entries();
    // The opening that the "down" fill pictures start from, in the rotation-0 frame.
    static int DownOpening(int typeId);
    // How many quarter turns bring a piece back to the same open sides: 4, 2 or 1.
    static int Period(int typeId);
};
