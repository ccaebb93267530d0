#pragma once
// When the game offers an advert: at the end of every level (won or lost), at a restart and
// when a level is quit. Each offer shows one only when the provider has one loaded; the game
// neither waits for it nor is told when it closes.
#include "platform/core/Engine.h"

class AdvertPacing {
public:
    explicit AdvertPacing(platform::Engine& engine) : m_engine(engine) {}

    void AtLevelEnd() { Offer(); }
    void AtRestart() { Offer(); }
    void AtQuit() { Offer(); }

private:
    void Offer();
    platform::Engine& m_engine;
};
