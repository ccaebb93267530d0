/*
 * Turns level text into a report, a report into fault lines, and a folder of packs into a count of
 * faults. CheckText parses the text, checks the board and runs the solver only when neither step
 * found a problem; Faults reads the finished report and solves nothing itself. CheckPacks drives
 * both over the packs in name order and carries state from level to level: the boards already met
 * and the efforts of the previous pack. The design, near-copy and effort checks run only when
 * ReadPlanted returned at least one route.
 */
#include "tools/levels/LevelChecker.h"

#include "levels/LevelLoader.h"
#include "levels/generation/LevelGenerator.h"
#include "levels/generation/LevelSolver.h"
#include "levels/generation/PackPlan.h"
#include "platform/storage/ResourceStore.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// The taps the game needs to see the board solved after a turn. A board solved before any tap
// needs one that keeps it solved (a piece off the route, a cross), or one that breaks it and
// then the taps that mend it.
std::vector<platform::Vector2Int> TapsToWin(const LevelBoard& board,
                                            const LevelSolver::Solution& solution) {
    if (solution.turns > 0) {
        return solution.taps;
    }
    // Brute force over one first tap: each piece is turned once on a fresh copy of the board and
    // the rest is solved again, so a total is 1 plus the new solution's taps. A tap that keeps the
    // water running totals 1 + 0 = 1. One that needs three more turns to mend totals 4.
    std::vector<platform::Vector2Int> best;
    for (int r = 0; r < board.Rows(); ++r) {
        for (int c = 0; c < board.Columns(); ++c) {
            if (board.PieceAt({r, c}) == nullptr) {
                continue;
            }
            LevelBoard turned = board;
            turned.Tap({r, c});
            const auto after = LevelSolver::Solve(turned);
            // The strict comparison keeps the first of equal totals in row order, so the result is
            // the same on every run. If no first tap leaves a solvable board, `best` stays empty
            // and the caller leaves `needed` unset.
            if (after && (best.empty() || 1 + after->taps.size() < best.size())) {
                best = {{r, c}};
                best.insert(best.end(), after->taps.begin(), after->taps.end());
            }
        }
    }
    return best;
}

// One line of the planted file. In `route`, x is the row and y the column, as on the board.
struct Planted {
    float difficulty = 1;
    LevelSolver::Route route;
};

// The planted routes of a generated set, by "<pack>/<level>"; empty when the file is missing.
std::map<std::string, Planted> ReadPlanted(const fs::path& file, std::ostream& err, int& faults) {
    std::map<std::string, Planted> planted;
    std::ifstream in(file);
    std::string line;
    // The count goes up in the loop header, so blank and comment lines count too and a message
    // names the true line of the file.
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        std::string name, cell;
        Planted entry;
        fields >> name >> entry.difficulty;
        bool good = bool(fields);
        // Running out of fields ends the loop with `good` still true; a malformed cell ends it
        // with `good` false. "1/5 3 0,0 0,1" gives the name "1/5", difficulty 3 and two cells. A
        // space after a comma splits the cell in two and fails the line.
        while (good && fields >> cell) {
            platform::Vector2Int at{};
            char comma = 0;
            std::istringstream pair(cell);
            good = bool(pair >> at.x >> comma >> at.y) && comma == ',';
            entry.route.push_back(at);
        }
        // A line without any cell is a fault as well. The bad entry is dropped, but reading goes
        // on so that later lines are still checked.
        if (!good || entry.route.empty()) {
            err << file.string() << ":" << number << ": not \"<pack>/<level> <difficulty> "
                << "<row>,<col> ...\"\n";
            ++faults;
            continue;
        }
        // When a name appears twice, the later line replaces the earlier one.
        planted[name] = std::move(entry);
    }
    return planted;
}

} // namespace

std::string LevelChecker::ReadFile(const fs::path& file) {
    // Binary mode keeps the bytes as they are on disk, with no line-end translation.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + file.string());
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string bytes = text.str();
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.erase(0, 3);
    }
    return bytes;
}

// A loader error ends up in the report rather than being thrown, so one bad file does not stop a
// run over many.
LevelChecker::Report LevelChecker::CheckText(const std::string& name,
                                             const std::string& fileText) const {
    Report report;
    report.name = name;
    Level level;
    try {
        level = LevelLoader::LoadLevel(fileText);
    } catch (const std::exception& error) {
        report.loadError = error.what();
        return report;
    }
    // FromRows appends what it finds to `report.problems`, and the board's own game problems are
    // added after it.
    const LevelBoard board = LevelBoard::FromRows(level.elements, level.rotations, report.problems);
    const auto game = board.GameProblems();
    report.problems.insert(report.problems.end(), game.begin(), game.end());
    // Set before the problems are looked at, so the summary line can show a budget even for a
    // board that is never solved.
    report.moves = level.moves;
    report.budget = LevelGenerator::Budget(level.moves, movesMultiplier);
    if (report.problems.empty()) {
        report.board = board;
        report.effort = FollowTheWaterTaps(board);
        try {
            // `fewest` and `needed` differ on a board that starts solved: 0 turns against at least
            // 1 tap. TapsToWin solves again and may give up too; then `fewest` is already set
            // while `needed` is not, and `gaveUp` tells the two cases apart.
            if (const auto solution = LevelSolver::Solve(board)) {
                report.fewest = solution->turns;
                report.taps = TapsToWin(board, *solution);
                if (!report.taps.empty()) {
                    report.needed = int(report.taps.size());
                }
            }
        } catch (const LevelSolver::GaveUp&) {
            report.gaveUp = true;
        }
    }
    return report;
}

// Returns an empty list exactly when Report::Ok is true, so a new condition has to go into both.
std::vector<std::string> LevelChecker::Faults(const Report& report) {
    std::vector<std::string> faults;
    if (report.loadError) {
        faults.push_back(*report.loadError);
    }
    for (const auto& problem : report.problems) {
        faults.push_back("line " + std::to_string(problem.line) + ": " + problem.message);
    }
    // With a load or board problem the solver never ran, and the empty `needed` would wrongly read
    // as an unsolvable board.
    if (!faults.empty()) {
        return faults;
    }
    if (report.gaveUp) {
        faults.push_back(LevelSolver::GaveUp().what());
    } else if (!report.needed) {
        faults.push_back("no rotation of the pieces carries the water to the cactus");
    } else if (report.budget < 0) {
        // Tested before the tap count because TapsAllowed raises every budget below 1 to 1: a
        // budget of -3 would otherwise pass a level that needs one tap.
        faults.push_back("the move budget " + std::to_string(report.budget) + " is negative");
    } else if (*report.needed > report.TapsAllowed()) {
        faults.push_back("needs " + std::to_string(*report.needed) + " turns, the budget allows " +
                         std::to_string(report.TapsAllowed()));
    }
    return faults;
}

int LevelChecker::CheckPacks(const fs::path& dir, std::ostream& out, std::ostream& err) const {
    if (!fs::is_directory(dir)) {
        err << dir.string() << ": not a folder\n";
        return 1;
    }
    int faults = 0;
    std::vector<std::string> packs;
    for (const auto& entry : fs::directory_iterator(dir)) {
        // The resource store never lists names that start with a dot; neither do we.
        const std::string name = entry.path().filename().string();
        if (entry.is_directory() && !name.starts_with(".")) {
            packs.push_back(name);
        }
    }
    // Directory order is unspecified, and the effort check compares neighbouring packs. Names
    // compare character by character, so "10" comes before "2".
    std::sort(packs.begin(), packs.end());
    if (packs.empty()) {
        err << dir.string() << ": no pack folders\n";
        return 1;
    }
    const auto planted = ReadPlanted(dir / PLANTED_FILE, err, faults);
    // The game's own store: hidden files skipped, a byte-order mark dropped, pictures and
    // other non-text files named as such.
    const platform::ResourceStore store(dir);
    std::vector<std::pair<std::string, LevelBoard>> boards; // every level read, for near-copies
    std::vector<int> previousEfforts;
    for (const auto& pack : packs) {
        struct File {
            int number;
            std::string name;
            const platform::TextAsset* asset;
        };
        const auto assets = store.LoadAllText(pack, LevelLoader::MAX_FILE_BYTES);
        std::vector<File> files;
        for (const auto& asset : assets) {
            const std::string shown = (dir / pack / asset.name).string();
            const auto number = LevelLoader::ParseInteger(asset.name);
            // The first test that fails gives the file its single message and single fault; only
            // files that pass all three are checked as levels.
            if (!asset.refused.empty()) {
                err << shown << ": " << asset.refused << ", and the game shuts its level\n";
                ++faults;
            } else if (!asset.isText) {
                err << shown << ": not a text file, and the game stops loading at it\n";
                ++faults;
            } else if (!number) {
                err << shown << ": the file name is not a decimal integer\n";
                ++faults;
            } else {
                // The pointer refers into `assets`, which must stay unchanged for as long as
                // `files` is used.
                files.push_back({*number, asset.name, &asset});
            }
        }
        std::stable_sort(files.begin(), files.end(),
                         [](const File& a, const File& b) { return a.number < b.number; });
        if (files.empty()) {
            err << (dir / pack).string() << ": the pack has no levels\n";
            ++faults;
        }
        std::map<int, std::string> byNumber;
        std::vector<int> efforts;
        for (const auto& file : files) {
            const std::string key = pack + "/" + file.name;
            const std::string shown = (dir / key).string();
            // emplace keeps the first name for a number, so every later file with that number is
            // reported against that first one. This is a warning and adds no fault.
            if (const auto [it, fresh] = byNumber.emplace(file.number, file.name); !fresh) {
                err << shown << ": warning: reads as level number " << file.number << " like "
                    << it->second << "; the game plays both, in file-name order\n";
            }
            const Report report = CheckText(shown, file.asset->text);
            auto levelFaults = Faults(report);
            if (report.board && !planted.empty()) {
                if (const auto it = planted.find(key); it == planted.end()) {
                    levelFaults.push_back(std::string("no planted route in ") + PLANTED_FILE);
                } else if (levelFaults.empty()) {
                    // The design check runs only on a level with no faults so far, since it builds
                    // on a board that can be won within its budget.
                    const auto design = LevelGuarantees::Faults(
                        *report.board, it->second.route, report.budget, it->second.difficulty);
                    levelFaults.insert(levelFaults.end(), design.begin(), design.end());
                }
                // Compares with the levels before this one, in earlier packs too, so a pair of
                // near-copies is reported once, at the later level. The board is added after the
                // loop and never meets itself.
                for (const auto& [other, board] : boards) {
                    if (LevelGuarantees::DifferentCells(board, *report.board) <
                        LevelGuarantees::MIN_DIFFERENT_CELLS) {
                        levelFaults.push_back("a near-copy of " + other);
                    }
                }
                boards.emplace_back(key, *report.board);
            }
            for (const auto& fault : levelFaults) {
                err << shown << ": " << fault << "\n";
            }
            // Counts the file once, however many messages it got.
            faults += levelFaults.empty() ? 0 : 1;
            efforts.push_back(report.effort);
            out << pack << " " << file.name << " fewest "
                << (report.fewest ? std::to_string(*report.fewest) : std::string("-")) << " budget "
                << report.budget << " effort " << report.effort
                << (levelFaults.empty() ? "" : " FAULTY") << "\n";
        }
        if (!planted.empty() && !efforts.empty()) {
            const double tau = PackPlan::KendallTau(efforts);
            if (tau < MIN_EFFORT_TAU) {
                err << (dir / pack).string() << ": effort rises with tau " << tau << ", below "
                    << MIN_EFFORT_TAU << "\n";
                ++faults;
            }
            // Starting level with the median passes. A pack without levels leaves
            // `previousEfforts` alone, so the next pack is measured against the last one that had
            // some.
            if (!previousEfforts.empty() && efforts.front() < PackPlan::Median(previousEfforts)) {
                err << (dir / pack).string() << ": starts at effort " << efforts.front()
                    << ", easier than the middle of the pack before ("
                    << PackPlan::Median(previousEfforts) << ")\n";
                ++faults;
            }
            previousEfforts = efforts;
        }
    }
    return faults;
}
