#pragma once
// Every key of the player's progress in one table: resetting the progress removes what the
// table names, and the settings (their own table, flow/SettingsTable.h) are not in it. A new
// kind of progress is one row here, and one in docs/save-format.md.
#include "levels/Pack.h"

#include <string>
#include <string_view>
#include <vector>

namespace ProgressKeys {

enum class Scope {
    Game,  // one key
    Pack,  // the prefix and a pack id
    Level, // a key of each level of each pack
};

struct Row {
    Scope scope;
    std::string_view key;                             // Game: the key; Pack: its prefix
    std::string (Level::*levelKey)() const = nullptr; // Level: the level's key
};

const std::vector<Row>& Rows();
// Every key of the table for these packs (pack ids are their places in the list).
std::vector<std::string> Keys(const std::vector<Pack>& packs);

} // namespace ProgressKeys
