#pragma once
// The `layout` line of a scripted run: every text a player can see and every button they can
// press, where it stands on the screen and, for a text, the box its drawn letters cover, set by
// the same text setter that draws them (so on the headless backend too).
#include "platform/sdl/TextSetter.h"

#include <string>

namespace platform {
class Engine;
}

class LayoutProbe {
public:
    // One line of JSON, {"layout":[...]}, as docs/scripting.md describes it.
    std::string LayoutJson(platform::Engine& engine);

private:
    platform::sdl::TextSetter m_setter;
};
