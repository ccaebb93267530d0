#pragma once
// Tells the game, once a run each, that progress is not being saved (a full disk, a locked or
// read-only store) or that the stored progress could not be read and started afresh: the
// store notices, this raises OnSaveProblem with the cause for the popup that tells the player.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/storage/PreferenceStore.h"

class SaveProblemWatch : public platform::Component {
public:
    platform::Event<platform::PreferenceStore::Notice::Cause> OnSaveProblem;

    void Update() override;
};
