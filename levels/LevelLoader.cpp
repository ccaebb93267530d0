/*
 * Reads the pack folders into Pack records and adds them to the level controller on the same
 * object. Load takes the packs in order, LoadLevels sorts a folder's files by the number in their
 * names, and LoadLevel parses and checks one text. Ids are positions, and stored progress hangs on
 * them, so a refused file or a broken pack keeps its place instead of closing the gap. Format
 * errors travel up as exceptions, gaining the file's path on the way, until Load logs them and
 * marks the pack missing.
 */
#include "levels/LevelLoader.h"

#include "board/PieceCatalogue.h"
#include "levels/LevelController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/storage/ResourceStore.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>

namespace {

// The result is a view into text and lives no longer than it does; a text made up of nothing but
// characters of the set gives an empty view.
std::string_view Trim(std::string_view text, std::string_view set) {
    const auto first = text.find_first_not_of(set);
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(set);
    return text.substr(first, last - first + 1);
}

// What a row may carry around it in a hand-edited file: padding, separators, a CR of CRLF.
constexpr std::string_view ROW_PADDING{" \n,.\r"};
constexpr std::string_view WHITE_SPACE{" \t\n\v\f\r"};

// Control characters spelled out, so a stray CR or tab shows in the message.
std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else
            out += c;
    }
    return out + "\"";
}

// Every cell names a piece of the catalogue and a rotation digit: an unknown one would load
// as a hole no turn can fill. Worded as saguaro-levels check words it.
void CheckCells(const Level& level) {
    // Valid piece ids run from 0 to one below the catalogue's size.
    const auto pieces = static_cast<int>(PieceCatalogue::Entries().size());
    const auto check = [](const std::vector<std::string>& rows, std::size_t firstLine, int known) {
        for (std::size_t r = 0; r < rows.size(); ++r) {
            for (std::size_t c = 0; c < rows[r].size(); ++c) {
                const char cell = rows[r][c];
                const std::string where = " at column " + std::to_string(c + 1);
                const std::string line = "line " + std::to_string(firstLine + r) + ": ";
                if (cell < '0' || cell > '9')
                    throw LevelFormatError(line + "bad character '" + cell + "'" + where);
                // Rotations pass 10 as known, so any digit gets through for them; this test only
                // ever refuses piece ids.
                if (cell - '0' >= known)
                    throw LevelFormatError(line + "unknown type id " + std::to_string(cell - '0') +
                                           where);
            }
        }
    };
    check(level.elements, 1, pieces);
    check(level.rotations, level.elements.size() + 1, 10);
}

} // namespace

// Takes optional white space, one sign and decimal digits, nothing else: " +12\r" gives 12, while
// "", "-" and "1 2" give nullopt. It serves both the move count and the level file names.
std::optional<int> LevelLoader::ParseInteger(std::string_view text) {
    text = Trim(text, WHITE_SPACE);
    bool negative = false;
    // The sign is taken off by hand because std::from_chars does not accept a leading plus.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    unsigned long long magnitude = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (ec != std::errc{} || end != text.data() + text.size())
        return std::nullopt; // out of range even for 64 bits
    // The negative side reaches one further than the positive, so -2147483648 passes and
    // 2147483648 does not.
    const unsigned long long limit = negative ? 2147483648ULL : 2147483647ULL;
    if (magnitude > limit)
        return std::nullopt;
    // Negated as long long, where even 2147483648 fits; the same step in int would overflow.
    const long long value =
        negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
    return static_cast<int>(value);
}

Level LevelLoader::LoadLevel(std::string_view fileText) {
    if (fileText.size() > MAX_FILE_BYTES)
        throw LevelFormatError("the file holds " + std::to_string(fileText.size()) +
                               " bytes; a level file holds at most " +
                               std::to_string(MAX_FILE_BYTES));
    std::vector<std::string_view> lines;
    // The piece after the last line break is always pushed, even when empty. So lines is never
    // empty and lines.back() below is valid, and a file that ends with a line break has an empty
    // last line, which is refused as a move count.
    for (std::size_t start = 0;;) {
        const auto end = fileText.find('\n', start);
        if (end == std::string_view::npos) {
            lines.push_back(fileText.substr(start));
            break;
        }
        lines.push_back(fileText.substr(start, end - start));
        start = end + 1;
    }
    const std::size_t count = lines.size();
    const std::size_t half = count / 2;

    Level level;
    for (std::size_t i = 0; i < half; ++i)
        level.elements.emplace_back(Trim(lines[i], ROW_PADDING));
    // Stops one short of the end, because the last line is the move count.
    for (std::size_t i = half; i + 1 < count; ++i)
        level.rotations.emplace_back(Trim(lines[i], ROW_PADDING));
    // Rotations never have more rows than elements, so this one test bounds both.
    if (level.elements.size() > MAX_ROWS)
        throw LevelFormatError("the board has " + std::to_string(level.elements.size()) +
                               " rows; a board has at most " + std::to_string(MAX_ROWS));
    // The row number in this message starts again at 1 for the rotations, unlike the file lines
    // CheckCells reports.
    for (const auto* rows : {&level.elements, &level.rotations}) {
        for (std::size_t r = 0; r < rows->size(); ++r) {
            if ((*rows)[r].size() > MAX_COLUMNS)
                throw LevelFormatError("row " + std::to_string(r + 1) + " has " +
                                       std::to_string((*rows)[r].size()) +
                                       " cells; a row has at most " + std::to_string(MAX_COLUMNS));
        }
    }
    CheckCells(level);
    const std::string_view moveLine = lines.back();
    const auto moves = ParseInteger(moveLine);
    if (!moves) {
        throw LevelFormatError("the move count on the last line (line " + std::to_string(count) +
                               ") " + Quoted(moveLine) + " is not a decimal integer" +
                               (moveLine.empty() ? " (does the file end with a line break?)" : ""));
    }
    // ParseInteger only ensures an int; this narrower bound, the same both ways, keeps the later
    // arithmetic on moves small.
    if (*moves > Level::MAX_MOVES || *moves < -Level::MAX_MOVES) {
        throw LevelFormatError("the move count " + std::to_string(*moves) +
                               " on the last line (line " + std::to_string(count) +
                               ") is beyond the most a level may have (" +
                               std::to_string(Level::MAX_MOVES) + ")");
    }
    level.moves = *moves;
    return level;
}

// A level's id is its place after sorting, not the number in its name: files 1, 2 and 5 become ids
// 0, 1 and 2. Adding a file in the middle therefore shifts the ids, and with them the stored
// progress, of those after it.
std::vector<Level> LevelLoader::LoadLevels(const std::string& path, int packID) const {
    std::vector<platform::TextAsset> assets =
        platform::Engine::Current().GetFacilities().GetResources().LoadAllText(path,
                                                                               MAX_FILE_BYTES);

    // Points into assets, which must stay alive and unchanged until the levels are built.
    struct Entry {
        int number;
        const platform::TextAsset* asset;
    };
    if (assets.size() > MAX_PACK_LEVELS)
        throw LevelFormatError("Pack folder " + path + " holds " + std::to_string(assets.size()) +
                               " files; a pack holds at most " + std::to_string(MAX_PACK_LEVELS) +
                               " levels");
    std::vector<Entry> entries;
    entries.reserve(assets.size());
    for (const auto& asset : assets) {
        const std::string file = path + "/" + asset.name;
        const auto number = ParseInteger(asset.name);
        // A refused file with a number gets past all three tests below and is entered, to hold its
        // place; a refused file without one is only logged. A file that was read but is not text,
        // or has no number for a name, fails the whole pack.
        if (!asset.refused.empty() && !number) {
            // No level's place: a stray file the store would not read.
            platform::Log::Error("Resource " + file + " " + asset.refused + "; it is not loaded");
            continue;
        }
        if (asset.refused.empty() && !asset.isText)
            throw LevelFormatError("Level file " + file + " in pack folder " + path +
                                   " is not a text file");
        if (!number)
            throw LevelFormatError("Level file " + file + ": the file name " + Quoted(asset.name) +
                                   " is not a decimal integer");
        entries.push_back({*number, &asset});
    }
    // Compared as numbers, so 10 follows 9. Names such as 1 and 01 are equal here and keep the
    // order the store gave them.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.number < b.number; });

    std::vector<Level> levels;
    levels.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const platform::TextAsset& asset = *entries[i].asset;
        Level level;
        if (!asset.refused.empty()) {
            // It keeps its place, so that every later level keeps its id and stored progress.
            platform::Log::Error("Level file " + path + "/" + asset.name + " " + asset.refused +
                                 "; level " + std::to_string(i + 1) + " of the pack is shut");
            level.unavailable = true;
        } else {
            try {
                level = LoadLevel(asset.text);
            } catch (const LevelFormatError& error) {
                // Caught only to add the path; the new error still ends the loading of this pack.
                throw LevelFormatError("Level file " + path + "/" + asset.name + ": " +
                                       error.what());
            }
        }
        // Set after the parse, since assigning LoadLevel's result replaces the whole record, ids
        // included.
        level.packID = packID;
        level.id = static_cast<int>(i);
        levels.push_back(std::move(level));
    }
    return levels;
}

Pack LevelLoader::LoadPack(const PackInfo& pack, int packID) const {
    Pack result;
    result.name = pack.name;
    // locked may change during play; lockedByList keeps the list's value for ShutPacksAsListed.
    result.locked = result.lockedByList = pack.locked;
    result.levels = LoadLevels(pack.path, packID);
    return result;
}

LevelController* LevelLoader::Controller() const {
    return Owner().GetComponent<LevelController>();
}

// Packs are appended, so a pack's id matches its place in the controller only if the controller
// held none before.
void LevelLoader::Load() {
    for (std::size_t i = 0; i < m_packs.size(); ++i) {
        Pack pack;
        // One broken pack costs only itself: it keeps its place, empty and shut, so the packs
        // after it keep their ids and their progress.
        try {
            pack = LoadPack(m_packs[i], static_cast<int>(i));
            if (pack.levels.empty())
                platform::Log::Error("Pack folder " + m_packs[i].path + " holds no level files");
        } catch (const std::exception& error) {
            platform::Log::Error(std::string(error.what()) + "; the pack \"" + m_packs[i].name +
                                 "\" is missing");
            pack = Pack{};
            pack.name = m_packs[i].name;
            pack.missing = true;
        }
        // A folder without level files counts as missing too, although nothing was thrown for it.
        pack.missing = pack.missing || pack.levels.empty();
        LevelController* controller = Controller();
        // Thrown outside the try above, so a wrongly built scene stops the load instead of being
        // logged as one broken pack.
        if (!controller)
            throw std::logic_error("The level loader on " + Owner().Name() +
                                   " has no level controller beside it");
        controller->AddPack(std::move(pack));
    }
}
