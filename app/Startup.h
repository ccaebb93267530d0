#pragma once
// From the command line to a running engine: the backend with every facility on it, and the
// interactive frame loop.
#include "app/AppOptions.h"

#include <memory>

namespace platform {
class Engine;
class Backend;
} // namespace platform

// The content folder the game reads: --content, else the one installed beside the binary,
// else the source tree's.
std::filesystem::path ContentFolder(const AppOptions& options);

// Makes the chosen backend and puts every facility on the engine (resources, preferences,
// adverts, the random seed).
std::unique_ptr<platform::Backend> CreateBackend(const AppOptions& options,
                                                 platform::Engine& engine);

// Poll, step, draw, wait, until the player closes the window or the game quits.
void RunFrameLoop(platform::Engine& engine, platform::Backend& backend);
