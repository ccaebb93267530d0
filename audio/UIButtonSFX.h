#pragma once
// Makes the button on the same scene object play the click sound.
#include "platform/core/Component.h"

#include <cstdint>

class UIButtonSFX : public platform::Component {
public:
    void SFX();

protected:
    // The listener lives while the component is enabled: a menu shown many times still
    // clicks once per tap.
    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t m_listener = 0; // 0 while not subscribed
};
