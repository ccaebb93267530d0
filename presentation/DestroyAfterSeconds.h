#pragma once
// Removes its object after a time of game time. Disabling it first cancels that for good.
#include "platform/core/Component.h"

class DestroyAfterSeconds : public platform::Component {
public:
    float destructionTime = 3.0f;

    void DestroySelf();

protected:
    void Start() override;
    void OnDisable() override;
};
