// Seeded random level strings fed to the board and random files to the level parser: whatever
// the content, building a level and tapping around never crashes, exactly the cells with a
// catalogue piece and a digit rotation get a piece, and a bad file fails with the loader's
// own error.
#include "BoardRig.h"
#include "levels/LevelLoader.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <cctype>
#include <random>

namespace boardtest {
namespace {

constexpr unsigned SEED = 20261222;

std::string RandomRow(std::mt19937& random, const std::string& alphabet) {
    std::uniform_int_distribution<int> length(0, 11), pick(0, int(alphabet.size()) - 1);
    std::string row(std::size_t(length(random)), ' ');
    for (char& c : row)
        c = alphabet[std::size_t(pick(random))];
    return row;
}

std::vector<std::string> RandomRows(std::mt19937& random, const std::string& alphabet) {
    std::vector<std::string> rows(std::size_t(std::uniform_int_distribution<int>(0, 7)(random)));
    for (auto& row : rows)
        row = RandomRow(random, alphabet);
    return rows;
}

TEST(BoardFuzz, RandomLevelStringsGiveAPieceToEveryValidCellAndNoOther) {
    SCOPED_TRACE("seed " + std::to_string(SEED));
    std::mt19937 random(SEED);
    LogCapture log; // the per-cell faults are logged, as they should be; keep them off stderr
    BoardRig rig({.withController = false});
    const std::string digits = "0123456789", noise = "01234-x 9\t#";
    for (int round = 0; round < 200; ++round) {
        const auto elements = RandomRows(random, round % 2 ? digits : noise);
        const auto rotations = RandomRows(random, round % 3 ? digits : noise);
        rig.board->Play(elements, rotations);
        for (int tap = 0; tap < 3; ++tap) {
            const Vector2Int cell{std::uniform_int_distribution<int>(0, 4)(random),
                                  std::uniform_int_distribution<int>(0, 7)(random)};
            rig.Tap(cell);
            headless::StepFrames(rig.engine, 3);
        }
        // A piece for every cell whose type is a catalogue piece and whose rotation is a
        // digit; every other cell stays empty, whatever the rows' lengths.
        std::size_t expected = 0;
        for (std::size_t i = 0; i < elements.size(); ++i)
            for (std::size_t j = 0; j < elements[i].size(); ++j)
                expected += elements[i][j] >= '1' && elements[i][j] <= '4' &&
                            i < rotations.size() && j < rotations[i].size() &&
                            std::isdigit(static_cast<unsigned char>(rotations[i][j]));
        EXPECT_EQ(rig.board->ActivePipes().size(), expected) << "round " << round;
        for (const auto& pipe : rig.board->ActivePipes())
            EXPECT_TRUE(pipe->transform) << "round " << round;
    }
}

TEST(BoardFuzz, RandomLevelFilesParseOrFailWithTheLoadersError) {
    SCOPED_TRACE("seed " + std::to_string(SEED));
    std::mt19937 random(SEED);
    // The file as a level file is written: no line break after the move count.
    const std::string valid = "00000000\n20000000\n12210000\n00020000\n00012222\n"
                              "00000000\n30000000\n01020000\n00000000\n00001111\n4";
    const Level unmutated = LevelLoader::LoadLevel(valid);
    ASSERT_EQ(unmutated.elements.size(), 5u);
    ASSERT_EQ(unmutated.moves, 4);
    std::uniform_int_distribution<int> byte(0, 255);
    int parsed = 0, badMoveCount = 0, badBoard = 0;
    for (int round = 0; round < 2000; ++round) {
        std::string text = valid;
        const int edits = std::uniform_int_distribution<int>(1, 6)(random);
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const std::size_t at =
                std::uniform_int_distribution<std::size_t>(0, text.size() - 1)(random);
            switch (std::uniform_int_distribution<int>(0, 2)(random)) {
            case 0:
                text[at] = char(byte(random));
                break;
            case 1:
                text.erase(at, 1);
                break;
            default:
                text.insert(
                    at, 1,
                    "\n\r 0-9x"[std::size_t(std::uniform_int_distribution<int>(0, 6)(random))]);
            }
        }
        try {
            LevelLoader::LoadLevel(text);
            ++parsed;
        } catch (const LevelFormatError& error) {
            const std::string message = error.what();
            ++(message.find("move count") != std::string::npos ? badMoveCount : badBoard);
        }
    }
    // Every outcome happens: the mutations are neither all harmless nor all fatal, and they
    // break the board as well as the move count.
    EXPECT_GT(parsed, 0);
    EXPECT_GT(badMoveCount, 0);
    EXPECT_GT(badBoard, 0);
}

} // namespace
} // namespace boardtest
