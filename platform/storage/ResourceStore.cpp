/*
 * Serves texts and pictures from one root folder and measures pictures by their header bytes. A
 * path passes CheckName and then the link check in Cache before any file behind it is opened.
 * LoadText and LoadSprite go on through Resolve, which tries the extensions, while LoadAllText
 * lists a folder itself and records a refused file beside the good ones. Sprites and answers about
 * folders are remembered in the cache, which const methods fill without a lock, so calls from
 * several threads need synchronising outside.
 */
#include "platform/storage/ResourceStore.h"

#include "platform/core/FileBytes.h"
#include "platform/core/Log.h"
#include "platform/storage/InsideFolder.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
    std::optional<std::string> bytes = ReadFileBytes(file);
    // LoadText and ReadSprite come here only after Resolve has found the file, so a failure now is
    // an error and not an absence.
    if (!bytes)
        throw std::runtime_error("Cannot read resource file " + file.string());
    // The dereferenced optional is not a plain local variable, so without the move the whole
    // content would be copied.
    return std::move(*bytes);
}

// No more than `maxBytes` of the file: its size is checked before a byte is read, and the
// read stops past the limit (a file may grow, or be a device). Empty, with `refused` saying
// why, when it cannot be read or is larger.
std::optional<std::string> ReadAtMost(const fs::path& file, std::uintmax_t maxBytes,
                                      std::string& refused) {
    // Sets the reason and yields the empty result in one step, so both size checks can return it
    // directly.
    const auto tooLarge = [&](const std::string& size) {
        refused = "holds " + size + " bytes; at most " + std::to_string(maxBytes) + " are read";
        return std::nullopt;
    };
    std::error_code error;
    // On failure file_size returns the largest possible number, so `error` is tested first. A file
    // whose size cannot be told goes on to the bounded read below.
    const std::uintmax_t size = fs::file_size(file, error);
    if (!error && size > maxBytes)
        return tooLarge(std::to_string(size));
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        refused = "cannot be read";
        return std::nullopt;
    }
    std::string text;
    char buffer[4096];
    // A short last block puts the stream in a failed state, but gcount still tells its bytes; the
    // next read then yields 0 and ends the loop. The text can pass the limit by one buffer at
    // most: with maxBytes 5000 it grows to 4096, then 8192, and stops.
    while (text.size() <= maxBytes && in.read(buffer, sizeof buffer).gcount() > 0)
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
    // Reaching the end sets the eof and fail bits in the normal course, so only bad(), a real read
    // error, counts here.
    if (in.bad()) {
        refused = "cannot be read";
        return std::nullopt;
    }
    // Exactly `maxBytes` is still accepted. The full size is unknown at this point, hence "more
    // than" in the message.
    if (text.size() > maxBytes)
        return tooLarge("more than " + std::to_string(maxBytes));
    return text;
}

void DropByteOrderMark(std::string& text) {
    // The length test comes first, so a text of fewer than three bytes stays as it is. Only one
    // mark is removed.
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        text.erase(0, 3);
}

// Goes from lead byte to lead byte: each tells how many continuation bytes of the form 10xxxxxx
// must follow. A zero byte makes the content non-text although UTF-8 can encode it, and empty
// content counts as text.
bool IsUtf8Text(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c == 0)
            return false;
        // 0xC0 and 0xC1 could only begin overlong forms of ASCII, and leads above 0xF4 would pass
        // U+10FFFF. A stray continuation byte fits no case and is refused. 0xC3, for example,
        // masks to 0xC0 and asks for one more byte.
        int follow = 0;
        if (c < 0x80)
            follow = 0;
        else if ((c & 0xE0) == 0xC0 && c >= 0xC2)
            follow = 1;
        else if ((c & 0xF0) == 0xE0)
            follow = 2;
        else if ((c & 0xF8) == 0xF0 && c <= 0xF4)
            follow = 3;
        else
            return false;
        // Keeps the index in the loop below within the content: for the two bytes E2 82, `follow`
        // is 2 and 0 + 2 >= 2 refuses them.
        if (i + static_cast<std::size_t>(follow) >= bytes.size())
            return false; // a sequence cut short by the end of the file
        for (int k = 1; k <= follow; ++k) {
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80)
                return false;
        }
        i += static_cast<std::size_t>(follow) + 1;
    }
    return true;
}

// Pictures, sounds and fonts are resources of their own kind even where their bytes are
// text (an SVG is XML): a folder of level files that holds one is broken content.
bool IsNonTextKind(std::string extension) {
    // The parameter is a copy, so it is lowered in place and ".PNG" matches ".png". tolower needs
    // a value in the unsigned char range, hence the lambda's parameter type.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The count must equal the number of entries: a larger one would leave an empty entry at the
    // end, which equals the extension of a file that has none.
    static const std::array<std::string_view, 13> kinds{".png", ".jpg", ".jpeg", ".svg", ".gif",
                                                        ".bmp", ".wav", ".ogg",  ".mp3", ".ttf",
                                                        ".otf", ".ttc", ".webp"};
    return std::find(kinds.begin(), kinds.end(), extension) != kinds.end();
}

// --- picture headers -------------------------------------------------------------------

std::uint32_t BigEndian(std::string_view b, std::size_t at, int bytes) {
    // Each step moves the earlier bytes up by eight bits: 01 F4 gives 1 * 256 + 244 = 500. There
    // is no bounds check, so the caller must have made sure that `at + bytes` lies within `b`;
    // four bytes are the most that fit.
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    return v;
}

// The signature takes 8 bytes, then comes the first chunk: its length at 8, its type at 12, the
// width at 16 and the height at 20. The 24 bytes asked for cover all of these.
bool ReadPngSize(std::string_view b, float& w, float& h) {
    static constexpr std::string_view SIGNATURE{"\x89PNG\r\n\x1A\n", 8};
    if (b.size() < 24 || b.substr(0, 8) != SIGNATURE || b.substr(12, 4) != "IHDR")
        return false;
    w = static_cast<float>(BigEndian(b, 16, 4));
    h = static_cast<float>(BigEndian(b, 20, 4));
    return w > 0 && h > 0;
}

// Steps from segment to segment by their lengths until a frame header gives the size, so large
// metadata ahead of it is skipped without being looked into.
bool ReadJpegSize(std::string_view b, float& w, float& h) {
    if (b.size() < 4 || static_cast<unsigned char>(b[0]) != 0xFF ||
        static_cast<unsigned char>(b[1]) != 0xD8)
        return false;
    std::size_t at = 2;
    // Four bytes hold a marker and the length after it, which is what the loop body reads before
    // it checks the bounds again.
    while (at + 4 <= b.size()) {
        if (static_cast<unsigned char>(b[at]) != 0xFF)
            return false;
        const auto marker = static_cast<unsigned char>(b[at + 1]);
        // A marker may be preceded by extra FF bytes. Moving on by one makes this FF the possible
        // start of the marker.
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        // Reading a length after these standalone markers would take unrelated bytes for it and
        // jump to a wrong place.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) { // no length
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) // end of image, start of scan: no frame header seen
            return false;
        const std::uint32_t length = BigEndian(b, at + 2, 2);
        // The markers C0 to CF are frame headers except C4 (Huffman tables), C8 (reserved) and CC
        // (arithmetic coding conditioning).
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // After the marker come two bytes of length, one of sample precision, then the height
            // at 5 and the width at 7, so the header reaches up to `at + 8`. Height stands before
            // width.
            if (at + 9 > b.size())
                return false;
            h = static_cast<float>(BigEndian(b, at + 5, 2));
            w = static_cast<float>(BigEndian(b, at + 7, 2));
            return w > 0 && h > 0;
        }
        // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
        // leads to 20. Even a length of 0 moves forward, so the loop ends.
        at += 2 + length;
    }
    return false;
}

// Finds the first svg tag by text search and collects its attributes with their values as written,
// entities undecoded. Without such a tag the map is empty; a malformed attribute ends the scan and
// keeps those read before it.
std::map<std::string, std::string, std::less<>> SvgRootAttributes(std::string_view b) {
    std::map<std::string, std::string, std::less<>> attributes;
    std::size_t at = 0;
    for (;;) {
        at = b.find("<svg", at);
        if (at == std::string_view::npos)
            return attributes;
        // The character after the name must end it, so that a longer name such as "<svgfoo" is
        // passed over.
        const char next = at + 4 < b.size() ? b[at + 4] : '\0';
        if (next == ' ' || next == '\t' || next == '\n' || next == '\r' || next == '>' ||
            next == '/')
            break;
        at += 4;
    }
    at += 4;
    while (at < b.size()) {
        while (at < b.size() && std::isspace(static_cast<unsigned char>(b[at])))
            ++at;
        if (at >= b.size() || b[at] == '>' || b[at] == '/')
            break;
        const std::size_t nameStart = at;
        while (at < b.size() && b[at] != '=' && !std::isspace(static_cast<unsigned char>(b[at])) &&
               b[at] != '>')
            ++at;
        std::string name(b.substr(nameStart, at - nameStart));
        while (at < b.size() && std::isspace(static_cast<unsigned char>(b[at])))
            ++at;
        if (at >= b.size() || b[at] != '=')
            continue; // an attribute without a value
        ++at;
        while (at < b.size() && std::isspace(static_cast<unsigned char>(b[at])))
            ++at;
        if (at >= b.size() || (b[at] != '"' && b[at] != '\''))
            break;
        const char quote = b[at++];
        // Looking for the same kind of quote lets a value contain the other kind, and a '>' inside
        // a value does not end the tag.
        const std::size_t end = b.find(quote, at);
        if (end == std::string_view::npos)
            break;
        // emplace leaves an existing entry alone, so the first of two equal names counts.
        attributes.emplace(std::move(name), std::string(b.substr(at, end - at)));
        at = end + 1;
    }
    return attributes;
}

// A length in CSS pixels (96 per inch); false for relative units such as % or em.
bool SvgLength(std::string_view text, float& out) {
    // from_chars does not skip leading spaces, and the unit must match the table exactly, so both
    // ends are trimmed.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    float value = 0;
    // from_chars expects a decimal point whatever the locale. "10mm" gives 10 with "mm" left over,
    // so 10 * 96 / 25.4, about 37.8. "2em" stops before the e, as no exponent digits follow, and
    // its unit is then not found.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{})
        return false;
    const std::string_view unit(end, static_cast<std::size_t>(text.data() + text.size() - end));
    static const std::array<std::pair<std::string_view, float>, 7> units{{{"", 1.f},
                                                                          {"px", 1.f},
                                                                          {"pt", 96.f / 72.f},
                                                                          {"pc", 16.f},
                                                                          {"mm", 96.f / 25.4f},
                                                                          {"cm", 96.f / 2.54f},
                                                                          {"in", 96.f}}};
    for (const auto& [name, scale] : units) {
        if (unit == name) {
            out = value * scale;
            // A zero or negative length is refused, although `out` has been written by then.
            return out > 0;
        }
    }
    return false;
}

bool ReadSvgSize(std::string_view b, float& w, float& h) {
    const auto attributes = SvgRootAttributes(b);
    // SvgLength may write one of these before the other fails, so the caller's values are set only
    // on success.
    float width = 0, height = 0;
    const auto wi = attributes.find("width");
    const auto hi = attributes.find("height");
    // Both lengths must be usable, or the viewBox decides: width="100%" with viewBox "0 0 24 24"
    // gives 24 by 24.
    if (wi != attributes.end() && hi != attributes.end() && SvgLength(wi->second, width) &&
        SvgLength(hi->second, height)) {
        w = width;
        h = height;
        return true;
    }
    const auto vb = attributes.find("viewBox");
    if (vb == attributes.end())
        return false;
    std::string box = vb->second;
    // A viewBox may separate its numbers by commas or spaces; the stream below skips only spaces.
    std::replace(box.begin(), box.end(), ',', ' ');
    std::istringstream in(box);
    float minX = 0, minY = 0;
    // The third and fourth numbers are the size, and the origin plays no part: "10 10 110 60" is
    // 110 by 60.
    if (!(in >> minX >> minY >> width >> height) || width <= 0 || height <= 0)
        return false;
    w = width;
    h = height;
    return true;
}

} // namespace

// Goes by content and not by extension. PNG and JPEG are told by their first bytes, while the SVG
// test may search everything and so comes last. The outputs may have been overwritten even when
// the answer is false.
bool ReadPictureSize(std::string_view bytes, float& width, float& height) {
    return ReadPngSize(bytes, width, height) || ReadJpegSize(bytes, width, height) ||
           ReadSvgSize(bytes, width, height);
}

// Held through a pointer, so the store's const methods can add to it.
struct ResourceStore::Cache {
    // Keyed by the path as the caller wrote it, without extension. std::less<> allows a lookup by
    // string_view without building a string.
    std::map<std::string, Sprite, std::less<>> sprites;
    std::map<fs::path, bool> foldersInside; // whether each folder asked from resolves inside

    // Whether `full`, inside the root by its name, stays inside once links are followed.
    // Following every link on the way costs a system call a folder, and a scene asks for a
    // hundred pictures from a few folders: each folder is followed once, and the last name
    // only when it is itself a link (otherwise it resolves to its folder's place).
    bool LeadsInside(const fs::path& root, const fs::path& full) {
        std::error_code error;
        // symlink_status looks at the link itself where status would follow it. A name that does
        // not exist is no link, so its folder decides; this is the usual case for a path still
        // without its extension.
        if (fs::is_symlink(fs::symlink_status(full, error)))
            return ResolvesInside(root, full);
        // One lookup both finds and inserts. The false is provisional and is replaced at once for
        // a new folder.
        const auto [known, fresh] = foldersInside.try_emplace(full.parent_path(), false);
        if (fresh)
            known->second = ResolvesInside(root, full.parent_path());
        return known->second;
    }
};

ResourceStore::ResourceStore(std::filesystem::path root)
    : m_root(std::move(root)), m_cache(std::make_unique<Cache>()) {}

// Defined here because unique_ptr can delete a Cache only where the type is complete; the header
// merely declares it.
ResourceStore::~ResourceStore() = default;

// Checks the name before the disk is touched. The path returned is the joined one, not the
// resolved one, and need not exist.
std::filesystem::path ResourceStore::Inside(std::string_view path) const {
    const fs::path full = m_root / CheckName(path);
    if (!m_cache->LeadsInside(m_root, full))
        throw std::invalid_argument("Resource path \"" + std::string(path) +
                                    "\" leads out of the content folder through a link");
    return full;
}

std::filesystem::path ResourceStore::CheckName(std::string_view path) {
    const fs::path relative{std::string(path)};
    // On Windows "C:file" and "\file" are not absolute, yet joining them to the root would drop
    // part or all of it, so all three tests are needed.
    if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory())
        throw std::invalid_argument(
            "Resource path \"" + std::string(path) +
            "\" is absolute; resource paths are relative to the content folder");
    // Compares whole parts: "a..b" is allowed, while "Levels/../x" is refused even though it would
    // stay inside.
    for (const auto& part : relative) {
        if (part == "..")
            throw std::invalid_argument(
                "Resource path \"" + std::string(path) +
                "\" contains \"..\"; resources cannot leave the content folder");
    }
    return relative;
}

std::optional<std::string> ResourceStore::LoadText(std::string_view path) const {
    // No file gives an empty optional, an empty file gives an empty string, and a file that cannot
    // be read throws.
    const auto file = Resolve(path, {".txt"});
    if (!file)
        return std::nullopt;
    std::string text = ReadFile(*file);
    DropByteOrderMark(text);
    return text;
}

std::vector<TextAsset> ResourceStore::LoadAllText(std::string_view folder,
                                                  std::uintmax_t maxBytes) const {
    const fs::path dir = Inside(folder);
    std::vector<TextAsset> assets;
    std::error_code error;
    // A missing folder may show up as an error too; that one is let through to the exists test,
    // which returns an empty list.
    const auto status = fs::status(dir, error);
    if (error && error != std::errc::no_such_file_or_directory)
        throw std::runtime_error("Folder " + std::string(folder) +
                                 " cannot be read: " + error.message());
    if (!fs::exists(status))
        return assets;
    if (!fs::is_directory(status))
        throw std::runtime_error("Folder " + std::string(folder) +
                                 " cannot be read: it is not a folder");
    // Refused files share the list with readable ones, so the sort puts both in their places. An
    // empty `refused` means the file is still to be read.
    struct Found {
        fs::path file;
        std::string refused;
    };
    std::vector<Found> files;
    fs::directory_iterator entries(dir, error);
    // increment(error) reports a failure where ++ would throw. Failing to open the folder skips
    // the loop, and the check after it handles both cases.
    for (const fs::directory_iterator end; !error && entries != end; entries.increment(error)) {
        const fs::directory_entry& entry = *entries;
        if (entry.path().filename().string().starts_with("."))
            continue;
        // A link that loops or leads out of the content is no resource: it is refused by name
        // and the folder's other files still load.
        std::error_code kind;
        // Follows links, so a link to a file counts as a file; subfolders are left out and not
        // entered.
        const bool regular = entry.is_regular_file(kind);
        if (kind) {
            files.push_back({entry.path(), "cannot be read: " + kind.message()});
            continue;
        }
        if (!regular)
            continue;
        if (!m_cache->LeadsInside(m_root, entry.path())) {
            files.push_back({entry.path(), "is a link out of the content folder"});
            continue;
        }
        files.push_back({entry.path(), {}});
    }
    if (error)
        throw std::runtime_error("Folder " + std::string(folder) +
                                 " cannot be read: " + error.message());
    // Directory iteration order is the file system's; sorting makes the store's order the
    // same on every machine.
    std::sort(files.begin(), files.end(), [](const Found& a, const Found& b) {
        // Names compare as plain characters, not as numbers: "10.txt" comes before "2.txt".
        return a.file.filename().string() < b.file.filename().string();
    });
    for (auto& [file, refused] : files) {
        TextAsset asset;
        // Only the last extension goes, so "a.b.txt" is named "a.b", and "3.txt" and "3.png" both
        // give "3".
        asset.name = file.stem().string();
        asset.refused = std::move(refused);
        // A refusal is settled first and the extension second, so neither kind of file is opened.
        if (!asset.refused.empty()) {
            asset.isText = false;
        } else if (IsNonTextKind(file.extension().string())) {
            asset.isText = false;
        } else if (auto text = ReadAtMost(file, maxBytes, asset.refused)) {
            DropByteOrderMark(*text);
            // Content that was read but is not UTF-8 has isText false and an empty `refused`,
            // which sets it apart from a file that was not read.
            asset.isText = IsUtf8Text(*text);
            if (asset.isText)
                asset.text = std::move(*text);
        } else {
            // ReadAtMost has already put the reason in `asset.refused`.
            asset.isText = false;
        }
        assets.push_back(std::move(asset));
    }
    return assets;
}

Sprite ResourceStore::LoadSprite(std::string_view path) const {
    // A hit is returned whatever the policy is now, so a placeholder cached earlier stays even
    // after a switch to Fail.
    if (const auto it = m_cache->sprites.find(path); it != m_cache->sprites.end())
        return it->second;
    CheckName(path); // a path out of the content is a fault of the code: no stand-in
    std::string problem;
    Sprite sprite;
    // Links that lead out and read failures become a text here, so that they follow the same
    // policy as a missing file.
    try {
        sprite = ReadSprite(path, problem);
    } catch (const std::exception& error) {
        problem = std::string("cannot be read: ") + error.what();
    }
    // Under Fail this throws before anything is cached, so the next call for the path tries again.
    if (!sprite)
        sprite = Missing(path, problem);
    // A stand-in is cached too, so that a missing picture is named once, not once a use.
    m_cache->sprites.emplace(std::string(path), sprite);
    return sprite;
}

Sprite ResourceStore::ReadSprite(std::string_view path, std::string& problem) const {
    // The order is the preference: where both an .svg and a .png exist, the .svg is taken.
    const auto file = Resolve(path, {".svg", ".png", ".jpg", ".jpeg"});
    if (!file) {
        problem = "is missing from the content folder";
        return nullptr;
    }
    auto asset = std::make_shared<SpriteAsset>();
    asset->path = std::string(path);
    asset->file = file->string();
    // The bytes serve only to find the size and are then dropped; the asset keeps the file's name.
    if (ReadPictureSize(ReadFile(*file), asset->width, asset->height))
        return asset;
    problem = "in " + file->string() + " has no size that can be read";
    return nullptr;
}

// `problem` completes the sentence begun here, as in: The picture "Sprites/x" is missing from the
// content folder.
Sprite ResourceStore::Missing(std::string_view path, const std::string& problem) const {
    const std::string what = "The picture \"" + std::string(path) + "\" " + problem;
    if (m_missingPictures == MissingPicture::Fail)
        throw std::runtime_error(what);
    Log::Error(what + "; a placeholder stands in");
    auto placeholder = std::make_shared<SpriteAsset>();
    placeholder->path = std::string(path);
    placeholder->width = placeholder->height = 256; // big enough to be seen wherever it sits
    placeholder->placeholder = true;
    return placeholder;
}

std::optional<std::filesystem::path>
ResourceStore::Resolve(std::string_view path, std::initializer_list<const char*> extensions) const {
    const fs::path base = Inside(path);
    for (const char* extension : extensions) {
        fs::path candidate = base;
        // Appends instead of replacing, so a dot in the name survives: "v1.2" becomes "v1.2.txt",
        // not "v1.txt".
        candidate += extension;
        std::error_code error;
        // An error here counts as no such file, and the next extension is tried.
        if (!fs::is_regular_file(candidate, error))
            continue;
        // Inside judged the name without its extension; the real file may itself be a link. One
        // that leads out throws and does not fall through to the next extension.
        if (!m_cache->LeadsInside(m_root, candidate))
            throw std::invalid_argument("Resource " + candidate.string() +
                                        " leads out of the content folder through a link");
        return candidate;
    }
    return std::nullopt;
}

} // namespace platform
