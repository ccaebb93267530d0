#pragma once
// Restarts the game from its start-up: loads the first scene at the end of the frame.
#include "platform/core/Component.h"

class LoadScene : public platform::Component {
public:
    void Load();
};
