#pragma once
// Tells the game, once a run, that progress is not being saved (a full disk, a locked or
// read-only store): the store notices, this raises OnSaveProblem for the popup that tells the
// player.
#include "platform/core/Component.h"
#include "platform/core/Event.h"

class SaveProblemWatch : public platform::Component {
public:
    platform::Event<> OnSaveProblem;

    void Update() override;
};
