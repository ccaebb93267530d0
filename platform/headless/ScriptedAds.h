#pragma once
#include "platform/AdProvider.h"

namespace platform::headless {

// An advertising stand-in whose answer the caller sets; counts what it was asked.
class ScriptedAds : public AdProvider {
public:
    bool loaded = false;
    bool IsLoaded() const override {
        ++m_asked;
        return loaded;
    }
    void Show() override { ++m_shown; }
    int Asked() const { return m_asked; }
    int Shown() const { return m_shown; }

private:
    mutable int m_asked = 0;
    int m_shown = 0;
};

} // namespace platform::headless
