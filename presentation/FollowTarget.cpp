/*
 * Computes the goal from the target's position and the offset, then moves each axis towards it
 * separately.
 */
#include "presentation/FollowTarget.h"

#include "platform/core/Engine.h"

#include <algorithm>

using namespace platform;

void FollowTarget::LateUpdate() {
    if (!Target)
        return;
    const Vector3 own = Owner().Position();
    const Vector3 goal = Target->Position() + m_Offsets;
    Vector3 next = own;
    if (m_Smooth) {
        const float delta = GetEngine().GetTime().SmoothDeltaTime();
        // A speed of 5 over 0.02 s closes a tenth of the gap; the cap at 1 prevents overshooting
        // on long frames.
        for (int a = 0; a < 3; ++a)
            next[a] = own[a] + (goal[a] - own[a]) * std::min(1.0f, delta * m_Speed[a]);
    } else {
        // Without smoothing, the speed is only a switch: any non-zero value jumps straight to the
        // goal.
        for (int a = 0; a < 3; ++a)
            next[a] = m_Speed[a] == 0 ? own[a] : goal[a];
    }
    Owner().SetPosition(next);
}
