// saguaro-levels: checks, solves and makes level files.
#include "levels/generation/LevelGenerator.h"
#include "levels/generation/LevelSolver.h"
#include "levels/generation/PackPlan.h"
#include "tools/levels/LevelChecker.h"

#include "levels/LevelLoader.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>

namespace fs = std::filesystem;

namespace {

// Taps go to standard output and faults to standard error, so the solution can be piped on by
// itself. Each tap is printed as row, then column. A file with faults still prints whatever
// solution was found, but the exit code is 1.
int Solve(const std::string& file) {
    const auto report = LevelChecker().CheckText(file, LevelChecker::ReadFile(file));
    const auto faults = LevelChecker::Faults(report);
    for (const auto& fault : faults) {
        std::cerr << file << ": " << fault << "\n";
    }
    for (const auto& tap : report.taps) {
        std::cout << tap.x << " " << tap.y << "\n";
    }
    // Prints the taps a win takes in the game, not the solver's fewest: a board that starts solved
    // still needs one.
    if (report.needed) {
        std::cout << "turns " << *report.needed << " budget " << report.budget << "\n";
    }
    return faults.empty() ? 0 : 1;
}

// One generator, seeded once, serves the whole run, so a file can only be made again by repeating
// the levels before it with the same settings.
int Generate(unsigned seed, float difficulty, float rampTo, int count, int first,
             const fs::path& out) {
    fs::create_directories(out);
    LevelGenerator generator(seed);
    for (int i = 0; i < count; ++i) {
        LevelGenerator::Settings settings;
        // From 2 with a ramp to 5 over four levels, the difficulties are 2, 3, 4 and 5. A `rampTo`
        // of 0 means the option was not given, and a single level skips the ramp, which would
        // otherwise divide by zero.
        settings.difficulty = count > 1 && rampTo > 0
                                  ? difficulty + (rampTo - difficulty) * float(i) / float(count - 1)
                                  : difficulty;
        const auto level = generator.Make(settings);
        // Stops the run at the first failure; files already written stay in the folder.
        if (!level) {
            std::cerr << "could not make level " << first + i << " at difficulty "
                      << settings.difficulty << "\n";
            return 1;
        }
        const fs::path file = out / (std::to_string(first + i) + ".txt");
        // Binary mode keeps the line ends as the text has them on every platform. An existing file
        // of the same name is replaced.
        std::ofstream(file, std::ios::binary) << level->text;
        std::cout << file.string() << " difficulty " << settings.difficulty << " fewest "
                  << level->fewest << " budget " << level->budget << " effort " << level->effort
                  << " forks " << level->traits.forks << "\n";
    }
    return 0;
}

int Packs(unsigned seed, const fs::path& out) {
    // All packs are assembled before anything is written, so a failed run leaves the folder as it
    // was.
    const auto packs = PackPlan::Assemble(seed);
    if (!packs) {
        std::cerr << "a slot found no level that keeps the guarantees\n";
        return 1;
    }
    fs::create_directories(out);
    // Lies beside the pack folders, under the name the checker knows, so that `check` on this
    // folder can also prove the design guarantees.
    std::ofstream planted(out / LevelChecker::PLANTED_FILE, std::ios::binary);
    planted << "# The route the generator planted in each level, and the difficulty it was made\n"
               "# at: saguaro-levels packs --seed "
            << seed << "\n";
    for (size_t p = 0; p < packs->size(); ++p) {
        const std::string pack = "Pack" + std::to_string(p + 1);
        fs::create_directories(out / pack);
        for (size_t i = 0; i < (*packs)[p].size(); ++i) {
            const auto& level = (*packs)[p][i];
            const std::string name = std::to_string(i + 1);
            std::ofstream(out / pack / (name + ".txt"), std::ios::binary) << level.text;
            // One line per level, such as `Pack2/5 3.25` followed by the route as `row,col` pairs.
            // The name must match the folder and the file without its extension; both are numbered
            // from 1.
            planted << pack << "/" << name << " " << std::fixed << std::setprecision(2)
                    << level.difficulty;
            for (const auto& at : level.route) {
                planted << " " << at.x << "," << at.y;
            }
            planted << "\n";
            std::cout << pack << "/" << name << " fewest " << level.fewest << " budget "
                      << level.budget << " effort " << level.effort << "\n";
        }
    }
    return 0;
}

// The endless board the game makes from a seed, as a level file, so it can be checked and
// solved like a shipped one.
int Endless(unsigned long long seed, const std::string& tier, const fs::path& out) {
    // The keys must match the names `--tier` accepts in `main`, since `at` throws on any other.
    const std::map<std::string, PackPlan::Tier> tiers{{"easy", PackPlan::Tier::Easy},
                                                      {"medium", PackPlan::Tier::Medium},
                                                      {"hard", PackPlan::Tier::Hard}};
    const auto level = PackPlan::Endless(seed, tiers.at(tier));
    if (!level) {
        std::cerr << "no " << tier << " board from seed " << seed << "\n";
        return 1;
    }
    // The folder of `out` has to exist already; unlike the other writing commands, this one
    // creates none.
    std::ofstream(out, std::ios::binary) << level->text;
    std::cout << out.string() << " fewest " << level->fewest << " budget " << level->budget
              << " effort " << level->effort << "\n";
    return 0;
}

} // namespace

// Each subcommand fills its own variables during the parse, and then exactly one of them runs. The
// exit code is 0 on success and 1 when a command reports a fault or throws.
int main(int argc, char** argv) {
    CLI::App app{"Checks, solves and makes Saguaro level files"};
    app.require_subcommand(1);

    std::string checkDir;
    auto* check = app.add_subcommand("check", "check every pack folder of DIR");
    check->add_option("DIR", checkDir, "folder whose subfolders are packs")->required();

    std::string solveFile;
    auto* solve = app.add_subcommand("solve", "print the fewest taps that solve a level");
    solve->add_option("FILE", solveFile, "a level file")->required();

    unsigned seed = 1;
    // 0 lies outside the range `--ramp-to` accepts, so it can stand for "no ramp".
    float difficulty = 1, rampTo = 0;
    int count = 1, first = 1;
    std::string outDir;
    auto* generate = app.add_subcommand("generate", "make new level files");
    generate->add_option("--seed", seed, "random seed")->required();
    generate->add_option("--difficulty", difficulty, "1 (gentle) to 10 (hardest)")
        ->check(CLI::Range(1.0f, 10.0f))
        ->required();
    generate->add_option("--ramp-to", rampTo, "difficulty of the last level; rises evenly")
        ->check(CLI::Range(1.0f, 10.0f));
    generate->add_option("--count", count, "how many levels")->check(CLI::PositiveNumber);
    generate->add_option("--first", first, "number of the first file")
        ->check(CLI::NonNegativeNumber);
    generate->add_option("--out", outDir, "folder to write into")->required();

    unsigned packsSeed = 1;
    std::string packsDir;
    auto* packs = app.add_subcommand("packs", "assemble every shipped pack from the generator");
    packs->add_option("--seed", packsSeed, "random seed")->required();
    packs->add_option("--out", packsDir, "folder to write the pack folders into")->required();

    unsigned long long endlessSeed = 0;
    std::string endlessTier = "easy", endlessFile;
    auto* endless = app.add_subcommand("endless", "write the endless board the game makes");
    endless->add_option("--seed", endlessSeed, "the board's seed")->required();
    endless->add_option("--tier", endlessTier, "easy, medium or hard")
        ->check(CLI::IsMember({"easy", "medium", "hard"}));
    endless->add_option("--out", endlessFile, "the level file to write")->required();

    // Returns from `main` by itself on a bad command line or a request for help, so the code below
    // sees only checked options.
    CLI11_PARSE(app, argc, argv);
    try {
        if (*check) {
            const int faults = LevelChecker().CheckPacks(checkDir, std::cout, std::cerr);
            if (faults > 0) {
                std::cerr << faults << " faulty file(s)\n";
            }
            // The count is reduced to 1 because many systems keep only the low eight bits of an
            // exit code, where 256 faults would read as success.
            return faults > 0 ? 1 : 0;
        }
        if (*solve) {
            return Solve(solveFile);
        }
        if (*endless) {
            return Endless(endlessSeed, endlessTier, endlessFile);
        }
        if (*packs) {
            return Packs(packsSeed, packsDir);
        }
        // Needs no test of its own: one subcommand is required, and the other four have returned
        // by now.
        return Generate(seed, difficulty, rampTo, count, first, outDir);
    } catch (const std::exception& error) {
        // Reached by file system errors, such as a folder that cannot be created, as well as by
        // errors thrown while solving.
        std::cerr << error.what() << "\n";
        return 1;
    }
}
