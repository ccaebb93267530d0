#pragma once
// From the command line to a running engine: the backend with every facility on it, and the
// interactive frame loop.
#include "app/AppOptions.h"

#include <chrono>
#include <memory>

namespace platform {
class Engine;
class Backend;
} // namespace platform

// The content folder the game reads: --content, else the first that ContentLocator finds.
std::filesystem::path ContentFolder(const AppOptions& options);

// Makes the chosen backend and puts every facility on the engine (resources, preferences,
// adverts, the random seed).
std::unique_ptr<platform::Backend> CreateBackend(const AppOptions& options,
                                                 platform::Engine& engine);

// Poll, step, draw, wait, until the player closes the window or the game quits. `started` is
// when the program began, for the log line that says how long the first frame took.
void RunFrameLoop(platform::Engine& engine, platform::Backend& backend,
                  std::chrono::steady_clock::time_point started);
