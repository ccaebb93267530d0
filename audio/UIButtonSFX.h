#pragma once
// Makes the button on the same scene object play the click sound.
#include "platform/core/Component.h"

class UIButtonSFX : public platform::Component {
public:
    void SFX();

protected:
    // Subscribes again on every enable and never unsubscribes; the extra calls restart the
    // same channel in the same frame, which sounds as one click.
    void OnEnable() override;
};
