/*
 * Asks the engine's scene loader for the scene at index 0.
 */
#include "services/LoadScene.h"

#include "platform/core/Engine.h"

void LoadScene::Load() {
    GetEngine().GetSceneLoader().Load(0);
}
