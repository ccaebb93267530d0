#pragma once
// Whether all of the game's code is here yet. The browser's page brings it in two parts: what
// the first frame needs, then the rest right after that frame. Work that can wait and runs
// code of the rest (opening the sound device, creating a new player's store) asks first, so
// that it never stops the game to fetch that code at once. A desktop build has all of it from
// the start.
namespace platform::desktop {

bool AllCodeArrived();

} // namespace platform::desktop
