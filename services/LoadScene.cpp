#include "services/LoadScene.h"

#include "platform/core/Engine.h"

void LoadScene::Load() {
    GetEngine().LoadScene(0);
}
