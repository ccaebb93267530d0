#pragma once
// The one rule for a component's cached `Instance` (and any other cached scene look-up): the
// cached component while it lives and its object is not waiting for destruction, else the
// first of its type in the loaded scene, which skips such objects too, cached for next time.
// nullptr when no engine runs or the scene holds none.
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace platform {

template <class T> T* CachedInScene(Ref<T>& cache) {
    if (T* cached = cache.Get(); cached && !cached->Owner().DestroyPending())
        return cached;
    cache.Reset(Engine::HasCurrent() ? Engine::Current().GetScene().FindFirst<T>() : nullptr);
    return cache.Get();
}

} // namespace platform
