#pragma once
// Reads level files with the game's own loader and proves each one playable: well formed, the
// right size, and solvable within its move budget.
#include "tools/levels/LevelBoard.h"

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
        int moves = 0, budget = 0;
        bool Ok() const { return !loadError && problems.empty() && fewest && *fewest <= budget; }
    };

    float movesMultiplier = 2;

    Report CheckText(const std::string& name, const std::string& fileText) const;
    // Every subfolder of `dir` is a pack; writes one line per level to `out`, every fault to
    // `err`, and returns the number of faulty files and folders.
    int CheckPacks(const std::filesystem::path& dir, std::ostream& out, std::ostream& err) const;

    static std::string ReadFile(const std::filesystem::path& file);
};
