#include "levels/generation/PackPlan.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int SLOTS = PackPlan::PACKS * PackPlan::LEVELS_PER_PACK;

// How far a candidate's effort is from a target, on a ratio scale: 10 for 20 is as far as 40.
double Distance(int effort, float target) {
    return std::abs(std::log(double(std::max(effort, 1))) - std::log(double(target)));
}

} // namespace

float PackPlan::SlotDifficulty(int slot) {
    // Kept to two decimals, so the planted file can write it exactly and `check` reads back
    // the very value the level was made at.
    const float exact = 1 + 9 * float(std::clamp(slot, 0, SLOTS - 1)) / float(SLOTS - 1);
    return std::round(exact * 100) / 100;
}

float PackPlan::SlotEffort(int slot) {
    // Gentle at first (2 to 10 taps of searching in the first pack), then faster.
    const float s = float(std::clamp(slot, 0, SLOTS - 1));
    return 2 + 0.35f * s + 0.0035f * s * s;
}

std::optional<std::vector<std::vector<LevelGenerator::Result>>>
PackPlan::Assemble(std::uint32_t seed) {
    LevelGenerator generator(seed);
    std::vector<std::vector<LevelGenerator::Result>> packs(PACKS);
    std::vector<const LevelBoard*> chosen;
    double easiest = 0; // no level of a pack is easier than the middle of the pack before
    for (int slot = 0; slot < SLOTS; ++slot) {
        if (slot > 0 && slot % LEVELS_PER_PACK == 0) {
            std::vector<int> efforts;
            for (const auto& level : packs[size_t(slot / LEVELS_PER_PACK - 1)]) {
                efforts.push_back(level.effort);
            }
            easiest = Median(efforts);
        }
        std::optional<LevelGenerator::Result> best;
        int kept = 0;
        for (int attempt = 0; attempt < 40 * CANDIDATES && kept < CANDIDATES; ++attempt) {
            auto candidate = generator.Try({SlotDifficulty(slot), 2.0f});
            if (!candidate) {
                continue;
            }
            const bool nearCopy = std::any_of(chosen.begin(), chosen.end(), [&](const auto* b) {
                return LevelGuarantees::DifferentCells(*b, candidate->board) <
                       LevelGuarantees::MIN_DIFFERENT_CELLS;
            });
            if (nearCopy || candidate->effort < easiest) {
                continue;
            }
            ++kept;
            if (!best || Distance(candidate->effort, SlotEffort(slot)) <
                             Distance(best->effort, SlotEffort(slot))) {
                best = std::move(candidate);
            }
        }
        if (!best) {
            return std::nullopt;
        }
        auto& pack = packs[size_t(slot / LEVELS_PER_PACK)];
        pack.push_back(std::move(*best));
        // Boards are compared where they will stay: rebuild the list after each push moves it.
        chosen.clear();
        for (const auto& p : packs) {
            for (const auto& level : p) {
                chosen.push_back(&level.board);
            }
        }
    }
    for (auto& pack : packs) {
        std::stable_sort(pack.begin(), pack.end(), [](const auto& a, const auto& b) {
            return a.effort != b.effort ? a.effort < b.effort : a.fewest < b.fewest;
        });
    }
    return packs;
}

double PackPlan::KendallTau(const std::vector<int>& values) {
    long concordant = 0, discordant = 0, tied = 0, pairs = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        for (size_t j = i + 1; j < values.size(); ++j) {
            ++pairs;
            if (values[j] > values[i]) {
                ++concordant;
            } else if (values[j] < values[i]) {
                ++discordant;
            } else {
                ++tied;
            }
        }
    }
    if (pairs == 0) {
        return 1; // one level is in order
    }
    if (pairs == tied) {
        return 0;
    }
    // Positions never tie, so tau-b divides by the pairs and the pairs untied in value.
    return double(concordant - discordant) / std::sqrt(double(pairs) * double(pairs - tied));
}

double PackPlan::Median(std::vector<int> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

std::optional<LevelGenerator::Result> PackPlan::Endless(std::uint64_t seed, Tier tier) {
    // The slots whose difficulty and effort the tier takes: the first, middle and last packs.
    static constexpr int SLOT[3] = {15, 75, 150};
    const int slot = SLOT[int(tier)];
    LevelGenerator generator(static_cast<std::uint32_t>(seed ^ (seed >> 32)),
                             LevelGenerator::Draws::Portable);
    std::optional<LevelGenerator::Result> best;
    for (int attempt = 0, kept = 0; attempt < 600 && kept < 12; ++attempt) {
        auto candidate = generator.Try({SlotDifficulty(slot), 2.0f});
        if (!candidate) {
            continue;
        }
        ++kept;
        if (!best || Distance(candidate->effort, SlotEffort(slot)) <
                         Distance(best->effort, SlotEffort(slot))) {
            best = std::move(candidate);
        }
        // Within a sixth of the aim is near enough: the player is waiting for the board.
        if (Distance(best->effort, SlotEffort(slot)) < std::log(7.0 / 6)) {
            break;
        }
    }
    return best;
}
