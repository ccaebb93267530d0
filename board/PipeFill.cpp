/*
 * Starts a fill on a piece, setting the controller and speed before the player is enabled; a
 * player that the look-up finds is reused.
 */
#include "board/PipeFill.h"

#include "platform/core/SceneObject.h"

using namespace platform;

void PipeFill::Fill(std::shared_ptr<const AnimationController> controller, float speed) {
    AnimationPlayer* player = GetComponentInChildren<AnimationPlayer>();
    if (player == nullptr)
        player = &Owner().AddComponent<AnimationPlayer>();
    player->SetController(std::move(controller));
    player->SetSpeed(speed);
    player->SetEnabled(true);
}
