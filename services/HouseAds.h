#pragma once
// `--ads house`: our own interstitial, standing in for an advertising SDK. It shows a
// full-screen card about the game over everything and takes every tap until its close button
// is pressed. It paces itself, as an SDK's loading would: a new player first gets to play,
// so nothing is loaded before m_winsBeforeFirst wins in this run and m_firstDelay seconds of
// real time; after that, one advert per m_interval seconds of real time at most (pausing the
// game does not bring the next one closer).
#include "platform/AdProvider.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

#include <string>

namespace platform {
class Engine;
class SceneObject;
} // namespace platform

class HouseAds : public platform::AdProvider {
public:
    explicit HouseAds(platform::Engine& engine) : m_engine(engine) {}

    float m_interval = 180;     // seconds of real time from one advert to the next
    float m_firstDelay = 180;   // seconds of real time before the first advert is ready
    int m_winsBeforeFirst = 3;  // levels won in this run before the first advert is ready
    int m_sortingOrder = 10000; // above every canvas of the game

    // Raised when the card closes, so the screen it covered can play what the player missed.
    platform::Event<> OnClosed;

    bool IsLoaded() const override;
    // Shows the advert when one is loaded; does nothing otherwise.
    void Show() override;
    // The scene tells of every level won, before the game asks for the advert of that win.
    void CountWin() { ++m_wins; }

    bool Showing() const { return Advert() != nullptr; }
    platform::SceneObject* Advert() const;

private:
    platform::Engine& m_engine;
    bool m_shownOnce = false;
    double m_lastShown = 0;
    int m_wins = 0;
    platform::Ref<platform::SceneObject> m_advert;
};

// The component on the advert's root object: closes it from its button or the back key.
class HouseAdvert : public platform::Component {
public:
    platform::Event<>* onClosed = nullptr;

    void Close();

protected:
    void LateUpdate() override;
};
