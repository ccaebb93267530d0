#pragma once
// One pack of levels. It owns its levels (levels[i].id == i); the level controller's pack
// list owns the packs. Move-only, like Level (see Level.h for why the addresses hold).
#include "levels/Level.h"

#include <string>
#include <vector>

struct Pack {
    Pack() = default;
    Pack(Pack&&) noexcept = default;
    Pack& operator=(Pack&&) noexcept = default;
    Pack(const Pack&) = delete;
    Pack& operator=(const Pack&) = delete;

    std::string name;
    std::vector<Level> levels;
    bool locked = true;
    // Whether the pack list has it shut at a first start; resetting the progress shuts it again.
    bool lockedByList = true;
    // A pack whose folder could not be read keeps its place (pack ids, and with them the
    // stored progress, stay as they are) but has no levels and stays shut.
    bool missing = false;
};
