#include "tools/levels/LevelChecker.h"

#include "levels/LevelLoader.h"
#include "tools/levels/LevelGenerator.h"
#include "tools/levels/LevelSolver.h"

#include <algorithm>
#include <fstream>
#include <ostream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

std::string LevelChecker::ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + file.string());
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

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
    const LevelBoard board = LevelBoard::FromRows(level.elements, level.rotations, report.problems);
    const auto game = board.GameProblems();
    report.problems.insert(report.problems.end(), game.begin(), game.end());
    report.moves = level.moves;
    report.budget = LevelGenerator::Budget(level.moves, movesMultiplier);
    if (report.problems.empty()) {
        if (const auto solution = LevelSolver::Solve(board)) {
            report.fewest = solution->turns;
        }
    }
    return report;
}

int LevelChecker::CheckPacks(const fs::path& dir, std::ostream& out, std::ostream& err) const {
    if (!fs::is_directory(dir)) {
        err << dir.string() << ": not a folder\n";
        return 1;
    }
    int faults = 0;
    std::vector<fs::path> packs;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.is_directory()) {
            packs.push_back(entry.path());
        }
    }
    std::sort(packs.begin(), packs.end());
    if (packs.empty()) {
        err << dir.string() << ": no pack folders\n";
        return 1;
    }
    for (const auto& pack : packs) {
        struct File {
            int number;
            fs::path path;
        };
        std::vector<File> files;
        for (const auto& entry : fs::directory_iterator(pack)) {
            if (!entry.is_regular_file()) {
                continue;
            }
            // The resource store names an asset by its file name without the extension.
            const auto number = LevelLoader::ParseInteger(entry.path().stem().string());
            if (!number) {
                err << entry.path().string() << ": the file name is not a decimal integer\n";
                ++faults;
                continue;
            }
            files.push_back({*number, entry.path()});
        }
        std::sort(files.begin(), files.end(),
                  [](const File& a, const File& b) { return a.number < b.number; });
        if (files.empty()) {
            err << pack.string() << ": the pack has no levels\n";
            ++faults;
        }
        const std::string packName = pack.filename().string();
        for (const auto& file : files) {
            const std::string shown = file.path.string();
            const Report report = CheckText(shown, ReadFile(file.path));
            if (report.loadError) {
                err << shown << ": " << *report.loadError << "\n";
            }
            for (const auto& problem : report.problems) {
                err << shown << ":" << problem.line << ": " << problem.message << "\n";
            }
            if (!report.loadError && report.problems.empty()) {
                if (!report.fewest) {
                    err << shown << ": no rotation of the pieces carries the water to the cactus\n";
                } else if (*report.fewest > report.budget) {
                    err << shown << ": needs " << *report.fewest << " turns, the budget is "
                        << report.budget << "\n";
                }
            }
            if (!report.Ok()) {
                ++faults;
            }
            out << packName << " " << file.path.filename().string() << " fewest "
                << (report.fewest ? std::to_string(*report.fewest) : std::string("-")) << " budget "
                << report.budget << (report.Ok() ? "" : " FAULTY") << "\n";
        }
    }
    return faults;
}
