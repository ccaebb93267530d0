#pragma once
// The advert request of the scene's controls, and of the game controller through Request.
// The advertising side is asked, never waited for, and says nothing back.
#include "platform/core/Component.h"

class AdsShow : public platform::Component {
public:
    void ShowAd();
    // When an advert is loaded, show it; otherwise nothing.
    static void Request();
};
