// A level file as the game reads it and builds it: the loader, then the board built from its
// rows cell by cell (the pipe board on a headless engine) and the level tool's model of it.
#include "board/BoardRig.h"
#include "board/LevelBoard.h"
#include "levels/LevelLoader.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static boardtest::BoardRig rig({.withController = false});
    Level level;
    try {
        level = LevelLoader::LoadLevel({reinterpret_cast<const char*>(data), size});
    } catch (const LevelFormatError&) {
        return 0;
    }
    rig.board->Play(level.elements, level.rotations);
    platform::headless::StepFrames(rig.engine, 1);
    std::vector<LevelBoard::Problem> problems;
    const LevelBoard board = LevelBoard::FromRows(level.elements, level.rotations, problems);
    (void)board.GameProblems();
    return 0;
}
