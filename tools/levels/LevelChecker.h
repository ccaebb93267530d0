#pragma once
// Reads level files the way the game does (its resource store and its level loader) and proves
// each one playable: well formed, the right size, and winnable within its move budget under the
// game's own move rule.
#include "board/LevelBoard.h"

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

class LevelChecker {
public:
    struct Report {
        std::string name; // as given, for messages
        std::vector<LevelBoard::Problem> problems;
        std::optional<std::string> loadError; // the loader's message when the file does not parse
        std::optional<int> fewest;            // none when the board cannot be solved
        // The taps a win takes in the game, in order: the water is only looked at after a
        // turn, so a board that starts solved still needs one. Empty when there is no win.
        std::vector<platform::Vector2Int> taps;
        std::optional<int> needed;
        bool gaveUp = false;             // the solver stopped at its limit
        std::optional<LevelBoard> board; // when the rows read without a fault
        int effort = 0;                  // FollowTheWaterTaps, when the board reads
        int moves = 0, budget = 0;
        // The game lets the last turn be taken with no move left (the first with a budget of
        // 0), so `budget` moves allow at least one tap.
        int TapsAllowed() const { return budget < 1 ? 1 : budget; }
        bool Ok() const {
            return !loadError && problems.empty() && !gaveUp && needed && budget >= 0 &&
                   *needed <= TapsAllowed();
        }
    };

    float movesMultiplier = 2;
    // Beside the pack folders of a generated set: "<pack>/<level> <difficulty> <row>,<col> ..."
    // per level, the route the generator planted. With it, `CheckPacks` also proves every
    // level's design guarantees and the effort order of the packs.
    static constexpr const char* PLANTED_FILE = "planted.txt";
    static constexpr double MIN_EFFORT_TAU = 0.8;

    Report CheckText(const std::string& name, const std::string& fileText) const;
    // Every subfolder of `dir` is a pack; writes one line per level to `out`, every fault and
    // warning to `err`, and returns the number of faulty files and folders.
    int CheckPacks(const std::filesystem::path& dir, std::ostream& out, std::ostream& err) const;
    // The problems of one report as lines for `err`; empty for a playable level.
    static std::vector<std::string> Faults(const Report& report);
    // One file's text as the resource store gives it: a UTF-8 byte-order mark dropped.
    static std::string ReadFile(const std::filesystem::path& file);
};
