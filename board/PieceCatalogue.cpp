#include "board/PieceCatalogue.h"

namespace {

using PR = PipeRules;

std::vector<PieceInfo::ReverseFill> ComputeReverseFill(const PipeRules::Connections& open,
                                                       int downOpening) {
    std::vector<PieceInfo::ReverseFill> out;
    // Rotation r stands at r * 90 degrees. A piece turned four times may read back a hair under
    // 360 instead of 0, and the angle match does not wrap, so rotation 0 is also listed at 360.
    for (int r = 0; r <= 4; ++r) {
        const auto turned = PR::Rotated(open, r);
        for (int entry = 0; entry < 4; ++entry) {
            const int exit = PR::GetPipeEnd(turned, entry);
            if (!turned[entry] || exit < 0) {
                continue;
            }
            // Turning the entry side back by r clockwise quarter turns gives it in the frame the
            // fill pictures are drawn in.
            PR::Connections side{};
            side[entry] = true;
            const auto back = PR::Rotated(side, r, -1);
            if (back[downOpening]) {
                out.push_back({float(r * 90), {entry, exit}});
            }
        }
    }
    return out;
}

PieceInfo MakePiece(int typeId, const std::string& name, PipeRules::Connections open) {
    PieceInfo p;
    p.typeId = typeId;
    p.name = name;
    p.sprite = "Sprites/pipe_" + name;
    p.connections = open;
    p.fillUpPrefix = "Sprites/pipe_" + name + "_fill_up_";
    p.fillDownPrefix = "Sprites/pipe_" + name + "_fill_down_";
    p.fillFrames = PieceCatalogue::FILL_FRAMES;
    p.reverseFill = ComputeReverseFill(open, PieceCatalogue::DownOpening(typeId));
    return p;
}

} // namespace

int PieceCatalogue::DownOpening(int typeId) {
    return typeId == CORNER ? PR::CONNECTION_RIGHT : PR::CONNECTION_BOT;
}

int PieceCatalogue::Period(int typeId) {
    switch (typeId) {
    case STRAIGHT:
        return 2;
    case CROSS:
        return 1;
    case CORNER:
    case TEE:
        return 4;
    default:
        return 0;
    }
}

const std::vector<PieceInfo>& PieceCatalogue::Entries() {
    static const std::vector<PieceInfo> entries = [] {
        std::vector<PieceInfo> e;
        PieceInfo empty;
        empty.name = "empty";
        e.push_back(empty);
        e.push_back(MakePiece(CORNER, "corner", {true, false, true, false}));
        e.push_back(MakePiece(STRAIGHT, "straight", {true, true, false, false}));
        e.push_back(MakePiece(TEE, "tee", {true, true, true, false}));
        e.push_back(MakePiece(CROSS, "cross", {true, true, true, true}));
        return e;
    }();
    return entries;
}
