#pragma once
// `--ads house`: our own interstitial, standing in for an advertising SDK. It shows a
// full-screen card about the game over everything, takes every tap until its close button is
// pressed, and paces itself: after one has been shown, none is loaded for m_interval seconds
// of real time (pausing the game does not bring the next one closer).
#include "platform/AdProvider.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <string>

namespace platform {
class Engine;
class SceneObject;
} // namespace platform

class HouseAds : public platform::AdProvider {
public:
    explicit HouseAds(platform::Engine& engine) : m_engine(engine) {}

    float m_interval = 90;      // seconds of real time from one advert to the next
    float m_firstDelay = 0;     // seconds of real time before the first advert is ready
    int m_sortingOrder = 10000; // above every canvas of the game

    bool IsLoaded() const override;
    // Shows the advert when one is loaded; does nothing otherwise.
    void Show() override;

    bool Showing() const { return Advert() != nullptr; }
    platform::SceneObject* Advert() const;

private:
    platform::Engine& m_engine;
    bool m_shownOnce = false;
    double m_lastShown = 0;
    platform::Ref<platform::SceneObject> m_advert;
};

// The component on the advert's root object: closes it from its button or the back key.
class HouseAdvert : public platform::Component {
public:
    void Close();

protected:
    void LateUpdate() override;
};
