#pragma once
// Reads every level file of every pack once, when the game scene wakes up, and hands the
// packs to the level controller on the same object. A file that does not parse is a
// LevelFormatError naming it; Load() logs it and hands over that pack empty and marked
// missing, in its place, so the other packs load and every pack keeps its id.
#include "levels/Level.h"
#include "levels/Pack.h"
#include "platform/core/Component.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class LevelController;

class LevelFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class LevelLoader : public platform::Component {
public:
    // Content limits, so that no file can make the game slow or huge: a level file of at most
    // this many bytes, a board of at most MAX_ROWS rows of MAX_COLUMNS cells, a pack of at
    // most MAX_PACK_LEVELS files. Beyond them a file (or pack) is refused, naming it.
    static constexpr std::size_t MAX_FILE_BYTES = 4096;
    static constexpr std::size_t MAX_ROWS = 16;
    static constexpr std::size_t MAX_COLUMNS = 16;
    static constexpr std::size_t MAX_PACK_LEVELS = 500;

    struct PackInfo {
        std::string name;
        std::string path; // resource folder of the pack's level files
        bool locked = false;
    };

    // Editor-set: the packs in game order; an entry's position is its pack id.
    std::vector<PackInfo> m_packs;

    // The level controller on this loader's object, looked up on every use.
    LevelController* Controller() const;

    void Load();
    Pack LoadPack(const PackInfo& pack, int packID) const;
    std::vector<Level> LoadLevels(const std::string& path, int packID) const;
    static Level LoadLevel(std::string_view fileText);

    // Optional sign, decimal digits, white space around; must fit 32 bits. Empty otherwise.
    static std::optional<int> ParseInteger(std::string_view text);

protected:
    void Awake() override { Load(); }
};
