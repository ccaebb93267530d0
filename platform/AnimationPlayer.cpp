/*
 * Plays one state of a shared controller at a time. SetController, Play and SetTrigger lead to
 * EnterState, which restarts the clock and records the object's scale and rotation; Update
 * advances the clock and Apply sets the pose for it. CurrentState returns null for an index of -1
 * or a missing controller, and the other methods rely on that check.
 */
#include "platform/AnimationPlayer.h"

#include "platform/SpriteRenderer.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace platform {

void AnimationPlayer::SetController(std::shared_ptr<const AnimationController> controller) {
    m_controller = std::move(controller);
    m_state = -1;
    EnterState(m_controller && !m_controller->states.empty() ? 0 : -1);
}

void AnimationPlayer::OnEnable() {
    if (m_state < 0 && m_controller && !m_controller->states.empty())
        EnterState(0);
}

void AnimationPlayer::EnterState(int index) {
    m_state = index;
    m_time = 0;
    // The tracks are relative to these values, so Apply does not compound from frame to frame: a
    // base scale of 0.5 with a curve value of 2 gives 1 however often it runs. They must be read
    // before Apply changes the object.
    m_baseScale = Owner().LocalScale();
    m_baseRotation = Rotation::EulerZ(Owner().LocalRotation());
    Apply();
}

void AnimationPlayer::Play(const std::string& state) {
    if (!m_controller)
        return;
    // Naming the current state restarts it; an unknown name leaves the running state alone.
    for (std::size_t i = 0; i < m_controller->states.size(); ++i) {
        if (m_controller->states[i]->name == state) {
            EnterState(static_cast<int>(i));
            return;
        }
    }
}

void AnimationPlayer::SetTrigger(const std::string& trigger) {
    if (!m_controller)
        return;
    auto it = m_controller->triggers.find(trigger);
    if (it != m_controller->triggers.end())
        Play(it->second);
}

const AnimationClip* AnimationPlayer::CurrentState() const {
    if (!m_controller || m_state < 0 || m_state >= static_cast<int>(m_controller->states.size()))
        return nullptr;
    return m_controller->states[m_state].get();
}

float AnimationPlayer::CurrentStateLength() const {
    const AnimationClip* clip = CurrentState();
    return clip ? clip->length : 0.0f;
}

bool AnimationPlayer::CurrentStateFinished() const {
    const AnimationClip* clip = CurrentState();
    return clip && !clip->loop && m_time >= clip->length;
}

void AnimationPlayer::Update() {
    const AnimationClip* clip = CurrentState();
    if (!clip)
        return;
    m_time += GetEngine().GetTime().DeltaTime() * m_speed;
    if (!clip->loop && m_time >= clip->length && !clip->next.empty()) {
        // Shows the clip's end pose before leaving it, as the next state takes its base scale and
        // rotation from the object as it stands. Time beyond the end is dropped, since EnterState
        // starts again at 0.
        Apply();
        Play(clip->next);
        return;
    }
    Apply();
}

void AnimationPlayer::Apply() {
    const AnimationClip* clip = CurrentState();
    if (!clip)
        return;
    float t = m_time;
    if (clip->length > 0) {
        // At 5 seconds into a clip of length 2, a looping clip is at 1 and a non-looping one holds
        // at 2.
        t = clip->loop ? std::fmod(m_time, clip->length) : std::min(m_time, clip->length);
    }
    // A clip of length 0 counts as finished, which avoids dividing by zero and selects its last
    // frame.
    const float fraction = clip->length > 0 ? t / clip->length : 1.0f;
    SpriteRenderer* renderer = GetComponentInChildren<SpriteRenderer>();
    if (renderer && !clip->frames.empty()) {
        const auto count = static_cast<int>(clip->frames.size());
        // With 4 frames, a fraction of 0.5 picks index 2. A fraction of 1 would give 4, one past
        // the end, so it is clamped to 3.
        const int frame = std::clamp(static_cast<int>(fraction * count), 0, count - 1);
        renderer->SetSprite(clip->frames[frame]);
    }
    if (renderer && !clip->alpha.Empty())
        renderer->SetColor(renderer->GetColor().WithAlpha(clip->alpha.Evaluate(t)));
    // Scale and rotation act on the owner, so they work without a sprite renderer.
    if (!clip->scale.Empty())
        Owner().SetLocalScale(m_baseScale * clip->scale.Evaluate(t));
    if (!clip->rotation.Empty())
        Owner().SetLocalRotation(Rotation::FromEulerZ(m_baseRotation + clip->rotation.Evaluate(t)));
}

} // namespace platform
