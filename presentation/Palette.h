#pragma once
// The game's one text ink: the menus, the popups and the house advert all write in it, so text
// reads the same on every screen.
#include "platform/core/Maths.h"

namespace Palette {

inline const platform::Color INK{0.24f, 0.16f, 0.10f, 1}; // dark brown text

} // namespace Palette
