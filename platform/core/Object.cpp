/*
 * Ref<T>::Checked ends up here when its target is gone, and the caller gets a std::logic_error.
 */
#include "platform/core/Object.h"

#include <stdexcept>

namespace platform {

void ThrowDestroyedReference() {
    throw std::logic_error("The object of this reference has been destroyed");
}

} // namespace platform
