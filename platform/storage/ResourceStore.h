#pragma once
// The packaged read-only resources under content/, loaded by path without extension
// ("Levels/Pack1/3", "Languages/values_de", "Sprites/pipe_corner").
//
// Paths are relative to the root, with "/" between folders. A path that would leave the root
// (absolute, with a ".." part, or through a link that leads out) is refused with
// std::invalid_argument; a folder's file that loops or links out is listed by
// LoadAllText as refused. Files whose names
// start with "." (editor and version-control leftovers) are not resources and are never
// listed. A UTF-8 byte-order mark at the start of a text is dropped.
#include "platform/SpriteAsset.h"

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct TextAsset {
    std::string name; // file name without extension
    std::string text;
    bool isText = true; // false for a non-text asset found in a folder (a picture, say)
    // Why the file was not read, when it was not: it loops, links out of the content, cannot
    // be read or holds more than the bytes asked for. It still keeps its place in the order.
    std::string refused;
};

// What LoadSprite does about a picture that is not in the content folder or cannot be read.
enum class MissingPicture {
    Fail,        // std::runtime_error naming it: tests and tools stop at broken content
    Placeholder, // the game goes on: one logged error per path, and a stand-in sprite
                 // (SpriteAsset::placeholder) that the backends draw as a plain chequer
};

class ResourceStore {
public:
    explicit ResourceStore(std::filesystem::path root);
    ~ResourceStore();

    const std::filesystem::path& Root() const { return m_root; }
    // The text of `path`.txt; empty when there is none.
    std::optional<std::string> LoadText(std::string_view path) const;
    // Every file directly inside `folder`, in file-name order; empty when the folder is
    // missing, std::runtime_error naming it when it cannot be read. Pictures, sounds, fonts
    // and files that are not UTF-8 text come with isText false and no text. A file of more
    // than `maxBytes` is refused by its size before it is read, and no more than that is read.
    std::vector<TextAsset> LoadAllText(std::string_view folder,
                                       std::uintmax_t maxBytes = UINTMAX_MAX) const;
    // A picture (.svg, .png or .jpg), never nullptr. Cached per path. The natural size comes
    // from the file's header: SVG width/height (or its viewBox), the PNG IHDR chunk, the JPEG
    // frame header. A picture that is missing, links out of the content, cannot be read or
    // whose size cannot be read, is handled as SetMissingPictures says: by default it throws.
    Sprite LoadSprite(std::string_view path) const;
    // The game turns this to Placeholder at start-up; tests keep the strict default.
    void SetMissingPictures(MissingPicture policy) { m_missingPictures = policy; }
    // The file behind a path without extension, trying `extensions` (with their dots) in order.
    std::optional<std::filesystem::path>
    Resolve(std::string_view path, std::initializer_list<const char*> extensions) const;

private:
    std::filesystem::path Inside(std::string_view path) const;
    // The path as a relative one; std::invalid_argument when it is absolute or climbs out.
    static std::filesystem::path CheckName(std::string_view path);
    // The picture's file and size; throws for any fault of the content.
    Sprite ReadSprite(std::string_view path, std::string& problem) const;
    Sprite Missing(std::string_view path, const std::string& problem) const;

    std::filesystem::path m_root;
    struct Cache;
    std::unique_ptr<Cache> m_cache;
    MissingPicture m_missingPictures = MissingPicture::Fail;
};

// The natural size in pixels of a picture file's bytes; false when the header is not one
// of SVG, PNG or JPEG or names no size.
bool ReadPictureSize(std::string_view bytes, float& width, float& height);

} // namespace platform
