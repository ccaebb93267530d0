// The pipe board's completion sequence: once the solving turn has ended, the handle turns, the
// pieces of the route fill one after another and the spray starts.
#include "board/PipeFill.h"
#include "board/PipesController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Tween.h"
#include "presentation/PresentationSpeed.h"

#include <cmath>
#include <set>
#include <utility>

using namespace platform;

// Angles do not wrap here: 359.5 matches an entry at 360 but not one at 0, so a table must list
// both to cover an unturned piece.
bool PipesController::ApproxAngle(float a, float b) {
    return std::fabs(a - b) < 1.0f;
}

// Input goes off before the task starts, so the route is not turned while it fills. The task runs
// under the name that FinishCompletion uses to stop it.
void PipesController::PlayCompletedAnimation() {
    m_inputEnabled = false;
    m_completionStarted = true;
    StartTask(CompletedAnimation(), COMPLETED_ANIMATION_TASK);
}

// Jumps to the end state: stopping the task first keeps it from filling further pieces, then the
// water is shown. OnShowerStarted is not raised here.
void PipesController::FinishCompletion() {
    StopTask(COMPLETED_ANIMATION_TASK);
    m_completionStarted = true;
    if (m_water)
        m_water->Owner().SetActive(true);
}

Task PipesController::CompletedAnimation() {
    std::shared_ptr<Pipe> current = GetPipe(m_startIndex);
    int entry = CONNECTION_TOP;
    float turned = 0;

    // Adds up the angle actually read back each frame until the wanted turn is reached. Without a
    // handle the filling starts at once.
    while (m_handle && turned < m_handleTurnRotation) {
        const float a = Rotation::EulerZ(m_handle->LocalRotation());
        m_handle->RotateZ(m_handleTurnSpeed * PresentationSpeed::Speed() *
                          GetEngine().GetTime().SmoothDeltaTime());
        const float b = Rotation::EulerZ(m_handle->LocalRotation());
        turned += std::fabs(b - a);
        co_await NextFrame{};
    }

    // The solved test has walked this path already; the visited set only guards a sequence
    // started by hand on a board that comes back on itself.
    std::set<std::pair<std::pair<int, int>, int>> visited;
    // The key is cell plus entry side, so a cross may fill once for each side the water enters by.
    // The insert stands last, so only a piece that faces the water is recorded.
    while (current && current->transform && entry >= 0 && entry < 4 &&
           current->connections[entry] &&
           visited.insert({{current->index.x, current->index.y}, entry}).second) {
        const Vector2Int next = GetNextPipeIndex(*current, entry);
        const int exit = GetPipeEnd(*current, entry);

        SceneObject& object = *current->transform;
        if (PipeFill* fill = object.GetComponentInChildren<PipeFill>()) {
            const PipeSection& section = m_pipesInfo.at(static_cast<std::size_t>(fill->type));
            const float z = Rotation::EulerZ(object.LocalRotation());
            // "Up" is the default, and an entry must match both route and angle to select "down".
            // In PieceCatalogue's table, an unturned corner entered from the right (2) and left by
            // the top (0) matches {2, 0} at 0 degrees.
            std::shared_ptr<const AnimationController> controller = section.fillControllerUp;
            for (const FillAnimationInfo& info : section.reverseFill) {
                if (info.direction == Vector2Int{entry, exit} && ApproxAngle(info.angle, z)) {
                    controller = section.fillControllerDown;
                    break;
                }
            }
            const float fillSpeed = m_fillSpeed * PresentationSpeed::Speed();
            fill->Fill(controller, fillSpeed);
            // Looked up after Fill, which adds a player when the piece has none.
            const AnimationPlayer* player = object.GetComponentInChildren<AnimationPlayer>();
            const float duration = player ? player->CurrentStateLength() : 0.0f;
            // A faster fill needs a shorter wait: a state 0.8 long at speed 2 waits 0.4.
            co_await Tween(duration * (1.0f / fillSpeed), Tween::Scaled);
        }

        // Tested before GetPipe, since the end cell need not hold a piece and would otherwise be
        // logged as an error.
        if (next == m_endIndex)
            break;
        std::shared_ptr<Pipe> p = GetPipe(next);
        if (!p) {
            Log::Error("Something went wrong! The Completed Animation was called before "
                       "completing the level!");
            break;
        }
        // Leaving by the right (2) means entering the next piece by its left (3).
        entry = GetNextConnection(exit);
        current = std::move(p);
    }

    if (m_water)
        m_water->Owner().SetActive(true);
    OnShowerStarted.Invoke();
}
