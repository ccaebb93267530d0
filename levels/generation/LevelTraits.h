#pragma once
// What a level asks of the player, measured against the route the generator planted: the forks
// the water meets on it, the decoys that tempt it off, and the effort of finding the way.
#include "levels/generation/LevelSolver.h"

#include <vector>

struct LevelTraits {
    int decoys = 0;       // pieces off the planted route
    int tempting = 0;     // decoys that a route piece can be turned to point into
    int forks = 0;        // route pieces with two or more exits into other pieces
    int longestWrong = 0; // pieces on the longest branch off the route that never reaches the end
    std::vector<platform::Vector2Int> unreachable; // decoys no water off the route can enter

    static LevelTraits Measure(const LevelBoard& board, const LevelSolver::Route& planted);
};

// The effort measure: the taps of a player who follows the water. At the piece where the water
// stops, the player turns it one tap at a time until the water runs on into a piece it has not
// passed (or reaches the cactus), then goes on from there; when a piece has shown every
// rotation without that, the branch is dead and the player goes back to the piece before and
// turns it on. Pieces keep the rotation they were left in. Capped at `limit`.
int FollowTheWaterTaps(const LevelBoard& board, int limit = 100000);
