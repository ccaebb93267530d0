/*
 * Schedules the object's destruction under a name when it starts, so that disabling the component
 * can cancel the pending call by that name.
 */
#include "presentation/DestroyAfterSeconds.h"

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

using namespace platform;

namespace {
constexpr const char* DESTROY_SELF = "DestroySelf";
}

void DestroyAfterSeconds::Start() {
    Invoke([this] { DestroySelf(); }, destructionTime, DESTROY_SELF);
}

void DestroyAfterSeconds::OnDisable() {
    CancelInvoke(DESTROY_SELF);
}

void DestroyAfterSeconds::DestroySelf() {
    Owner().GetScene().Destroy(Owner());
}
