#include "presentation/Utils.h"

#include "platform/Video.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Tween.h"
#include "platform/ui/EventSystem.h"

#include <cmath>
#include <optional>

using namespace platform;

namespace {

float Eased(const std::optional<Curve>& curve, float t) {
    return curve ? curve->Evaluate(t) : t;
}

// The tweens are coroutines that outlive the call that starts them, so every argument comes
// in by value and the target is held weakly and checked at every step.
Task RotateTween(Ref<SceneObject> target, Quaternion startRot, Quaternion endRot, float duration,
                 std::optional<Curve> curve, TransformEvent onEnd) {
    const bool ranToEnd = co_await Tween(duration, Tween::Scaled, [&](float t) {
        if (!Utils::Exists(target))
            return false;
        target->SetLocalRotation(Rotation::Nlerp(startRot, endRot, Eased(curve, t)));
        return true;
    });
    if (!ranToEnd || !Utils::Exists(target))
        co_return;
    target->SetLocalRotation(endRot);
    if (onEnd.HasListeners())
        onEnd.Invoke(*target);
}

// Unlike the rotation, the move has no final snap: where its last step put the target stays,
// and without time to run it does not move the target at all.
Task MoveTween(Ref<SceneObject> target, Vector3 startPos, Vector3 endPos, float duration,
               std::optional<Curve> curve, TransformEvent onEnd) {
    if (duration > 0) {
        const bool ranToEnd = co_await Tween(duration, Tween::Scaled, [&](float t) {
            if (!Utils::Exists(target))
                return false;
            target->SetPosition(Lerp(startPos, endPos, Eased(curve, t)));
            return true;
        });
        if (!ranToEnd)
            co_return;
    }
    if (!Utils::Exists(target))
        co_return;
    if (onEnd.HasListeners())
        onEnd.Invoke(*target);
}

std::optional<Curve> CopyCurve(const Curve* curve) {
    if (curve == nullptr || curve->Empty())
        return std::nullopt;
    return *curve;
}

} // namespace

bool Utils::Exists(const Ref<SceneObject>& target) {
    // Destruction is queued until the end of the frame; a tween must not keep driving (and
    // calling back for) an object that is already on its way out.
    SceneObject* object = target.Get();
    return object != nullptr && !object->DestroyPending();
}

void Utils::SmoothTransoformMove(Component& Effector, SceneObject& target, Vector3 startPos,
                                 Vector3 endPos, float duration, const Curve* curve,
                                 TransformEvent OnMoveEnd) {
    Effector.StartTask(MoveTween(Ref<SceneObject>(target), startPos, endPos, duration,
                                 CopyCurve(curve), std::move(OnMoveEnd)));
}

void Utils::SmoothTransformRotate(Component& Effector, SceneObject& target, Quaternion startRot,
                                  Quaternion endRot, float duration, const Curve* curve,
                                  TransformEvent OnEnd) {
    Effector.StartTask(RotateTween(Ref<SceneObject>(target), startRot, endRot, duration,
                                   CopyCurve(curve), std::move(OnEnd)));
}

Vector3 Utils::GetCenter(const SceneObject& parent) {
    const auto& children = parent.Children();
    if (children.empty())
        return parent.Position();
    Vector3 sum{0, 0, 0};
    for (const auto& child : children)
        sum += child->Position();
    return sum / static_cast<float>(children.size());
}

Vector3 Utils::GetPositionOnCircle(Vector2 center, float angleRad, float radius) {
    return {center.x + std::cos(angleRad) * radius, center.y + std::sin(angleRad) * radius, 0};
}

std::string Utils::RandomString(int length) {
    std::string out;
    for (int i = 0; i < length; ++i)
        out += std::to_string(Random::Range(0, 256));
    return out;
}

void Utils::ClearChildren(SceneObject& parent) {
    Scene& scene = parent.GetScene();
    const auto& children = parent.Children();
    for (std::size_t i = children.size(); i-- > 0;)
        scene.Destroy(*children[i]);
}

bool Utils::IsPointerOverUIObject() {
    EventSystem* events = EventSystem::Current();
    if (events == nullptr)
        return false;
    const Input& input = Engine::Current().GetInput();
    return !events->RaycastAll(input.pointerPosition).empty();
}

float Utils::ScreenScaleMultiplier() {
    const Vector2Int screen = Engine::Current().GetFacilities().GetVideo().ScreenSize();
    const Vector2 ratio{1600.0f / static_cast<float>(screen.x),
                        900.0f / static_cast<float>(screen.y)};
    return std::sqrt(ratio.x * ratio.x + ratio.y * ratio.y);
}
