#pragma once
// Finds the game's content wherever the game was installed or unpacked: beside the binary
// first (any prefix, or a package unpacked into a folder), then the freedesktop data folders.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

struct ContentLocator {
    std::filesystem::path executableFolder;
    std::filesystem::path sourceTree; // a development build's own content; empty when packaged
    std::string home;                 // $HOME
    std::string dataHome;             // $XDG_DATA_HOME
    std::string dataDirs;             // $XDG_DATA_DIRS

    // The running binary's folder and the environment of this process.
    static ContentLocator ForThisProcess();

    // Every folder that is tried, in the order tried.
    std::vector<std::filesystem::path> Candidates() const;

    // The first candidate that exists; ContentNotFound names every folder tried.
    std::filesystem::path Find() const;
};

struct ContentNotFound : std::runtime_error {
    using std::runtime_error::runtime_error;
};
