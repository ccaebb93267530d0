/*
 * Checks the catalogue's table of pipe pieces, above all which passages of water play the downward
 * fill pictures. A passage is a piece type, its angle, the opening where water enters and the one
 * where it leaves; a small lookup searches the piece's reverse fill list for it. The lookup uses
 * the type id as an index, which holds only while the entries stay in id order, and the last test
 * guards that order.
 */
#include "board/PieceCatalogue.h"

#include <gtest/gtest.h>

namespace {

using PR = PipeRules;

// The angle is compared exactly, so a listed angle matches only its own value: 0 and 360 need
// separate entries although they look the same on the board.
bool PlaysDown(int type, float angle, int entry, int exit) {
    for (const auto& r : PieceCatalogue::Entries()[type].reverseFill) {
        if (r.angle == angle && r.direction == platform::Vector2Int(entry, exit)) {
            return true;
        }
    }
    return false;
}

TEST(PieceCatalogue, ReverseFillWhenWaterEntersByTheTurnedDownOpening) {
    struct Case {
        int type;
        float angle;
        int entry, exit;
        bool down;
    };
    // A quarter turn moves RIGHT to TOP and TOP to LEFT, so the corner's downward passage RIGHT to
    // TOP at 0 becomes TOP to LEFT at 90. The cross differs: its entry turns from BOT to RIGHT,
    // but its exit stays LEFT.
    const Case cases[] = {
        // Corner: the down pictures start at RIGHT; a quarter turn brings RIGHT to TOP.
        {PieceCatalogue::CORNER, 0, PR::CONNECTION_RIGHT, PR::CONNECTION_TOP, true},
        {PieceCatalogue::CORNER, 0, PR::CONNECTION_TOP, PR::CONNECTION_RIGHT, false},
        {PieceCatalogue::CORNER, 90, PR::CONNECTION_TOP, PR::CONNECTION_LEFT, true},
        {PieceCatalogue::CORNER, 90, PR::CONNECTION_LEFT, PR::CONNECTION_TOP, false},
        // Straight: half a turn puts BOT on top.
        {PieceCatalogue::STRAIGHT, 0, PR::CONNECTION_BOT, PR::CONNECTION_TOP, true},
        {PieceCatalogue::STRAIGHT, 180, PR::CONNECTION_TOP, PR::CONNECTION_BOT, true},
        {PieceCatalogue::STRAIGHT, 180, PR::CONNECTION_BOT, PR::CONNECTION_TOP, false},
        // Tee and cross leave by their highest other opening.
        {PieceCatalogue::TEE, 0, PR::CONNECTION_BOT, PR::CONNECTION_RIGHT, true},
        {PieceCatalogue::TEE, 270, PR::CONNECTION_LEFT, PR::CONNECTION_RIGHT, true},
        {PieceCatalogue::TEE, 270, PR::CONNECTION_RIGHT, PR::CONNECTION_LEFT, false},
        {PieceCatalogue::CROSS, 0, PR::CONNECTION_BOT, PR::CONNECTION_LEFT, true},
        {PieceCatalogue::CROSS, 90, PR::CONNECTION_RIGHT, PR::CONNECTION_LEFT, true},
        // A picture turned four times may read just under 360.
        {PieceCatalogue::CORNER, 360, PR::CONNECTION_RIGHT, PR::CONNECTION_TOP, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlaysDown(c.type, c.angle, c.entry, c.exit), c.down)
            << PieceCatalogue::Entries()[c.type].name << " at " << c.angle << " entering "
            << c.entry;
    }
}

TEST(PieceCatalogue, EntriesAreIndexedByTypeId) {
    const auto& entries = PieceCatalogue::Entries();
    // Stops the test on a wrong size, because the checks below index the entries directly.
    ASSERT_EQ(entries.size(), 5u);
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].typeId, int(i));
    }
    EXPECT_EQ(entries[PieceCatalogue::TEE].sprite, "Sprites/pipe_tee");
    EXPECT_EQ(entries[PieceCatalogue::CORNER].fillDownPrefix, "Sprites/pipe_corner_fill_down_");
    EXPECT_TRUE(entries[0].reverseFill.empty());
}

} // namespace
