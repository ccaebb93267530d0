// The page says when the rest of the code runs (page/index.html); under node, and on a site
// that keeps its code whole, all of it is there from the start.
#include "platform/desktop/CodeArrival.h"

#include <emscripten.h>

namespace platform::desktop {

bool AllCodeArrived() {
    static bool arrived = false; // it does not go again: asked each frame only until then
    if (!arrived)
        arrived = EM_ASM_INT({ return Module.saguaroCodeToCome ? 0 : 1; }) != 0;
    return arrived;
}

} // namespace platform::desktop
