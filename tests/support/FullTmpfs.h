#pragma once
// A real full disk for a test: a small tmpfs mounted on a fresh folder and filled to the last
// byte. Mounting needs root (or a user namespace that allows it); where it is not allowed,
// Mounted() is false and the test skips.
#include <sys/mount.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace full_tmpfs {

class FullDisk {
public:
    explicit FullDisk(const std::string& size = "2m") {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "saguaro-full-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            return;
        m_folder = pattern;
        m_mounted = ::mount("tmpfs", m_folder.c_str(), "tmpfs", 0, ("size=" + size).c_str()) == 0;
    }
    ~FullDisk() {
        if (m_mounted)
            ::umount2(m_folder.c_str(), MNT_DETACH);
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool Mounted() const { return m_mounted; }
    const std::filesystem::path& Folder() const { return m_folder; }

    // Takes every byte left: a filler file written until the disk refuses more.
    void Fill() {
        std::ofstream out(m_folder / ".filler", std::ios::binary | std::ios::app);
        const std::vector<char> block(4096, 'f');
        while (out.write(block.data(), static_cast<std::streamsize>(block.size())) && out.flush()) {
        }
        // The last partial block: a byte at a time.
        out.clear();
        while (out.put('f') && out.flush()) {
        }
    }
    // Gives the room back.
    void Free() {
        std::error_code ignored;
        std::filesystem::remove(m_folder / ".filler", ignored);
    }

private:
    std::filesystem::path m_folder;
    bool m_mounted = false;
};

} // namespace full_tmpfs
