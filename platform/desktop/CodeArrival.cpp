/*
 * Gives a constant yes, so work that asks first never waits.
 */
#include "platform/desktop/CodeArrival.h"

namespace platform::desktop {

bool AllCodeArrived() {
    return true;
}

} // namespace platform::desktop
