/*
 * Builds a fresh scene for each popup test and offers helpers to press, read and count. The
 * constructor sets up the event system, the audio and the factory, subscribes to the factory's
 * announcements and then runs one frame, so a test body starts on a running scene. Announcements
 * land in one list in the order they come, which lets tests compare whole sequences.
 */
#pragma once
// A headless engine with the shipped art, an event system, an audio controller whose click
// channel we can count, and the popup factory with its default templates.
#include "audio/AudioController.h"
#include "platform/AudioChannel.h"
#include "platform/core/Engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "popups/PopupFactory.h"
#include "popups/PopupTemplates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace popuptest {

using namespace platform;
using Type = PopupFactory::PopupType;
using Info = PopupFactory::PopupInfo;

class PopupFixture : public ::testing::Test {
public:
    PopupFixture() {
        headless::Options options;
        options.content = SAGUARO_CONTENT_DIR;
        headless::Install(engine, options);
        Scene& scene = engine.GetScene();
        scene.CreateObject("EventSystem").AddComponent<EventSystem>();
        SceneObject& audio = scene.CreateObject("Audio");
        std::vector<Ref<AudioChannel>> sources;
        for (int i = 0; i < 4; ++i) {
            auto& channel = scene.CreateObject("Channel", &audio).AddComponent<AudioChannel>();
            channel.clip = "Audio/click";
            sources.emplace_back(&channel);
        }
        // The controller gets its channels inside the build block, so they are in place before it
        // wakes.
        scene.BeginBuild();
        scene.CreateObject("AudioController").AddComponent<AudioController>().m_audioSources =
            sources;
        scene.EndBuild();
        factory = &PopupTemplates::BuildFactory(scene);
        // Subscribed before any test asks for a popup, so the list misses no announcement.
        factory->OnPopupCreated.Subscribe(
            [this](Popup& p) { events.push_back("created " + Title(p)); });
        factory->OnPopupDestroyed.Subscribe(
            [this](Popup& p) { events.push_back("destroyed " + Title(p)); });
        headless::StepFrames(engine, 1);
    }

    static std::string Title(const Popup& p) {
        // A popup without a title holder gives an empty string, so its entry is just the word and
        // a space.
        return p.titleHolder ? p.titleHolder->text : std::string();
    }
    // Counts all audio events since the engine started, not just those since the last call.
    std::size_t Clicks() { return headless::Audio(engine).Events().size(); }
    bool PanelShown() const { return factory->backgroundPanel->ActiveSelf(); }
    static Button& ButtonOf(Popup& popup, const std::string& name) {
        SceneObject* object = popup.Owner().FindDescendant(name);
        EXPECT_NE(object, nullptr) << name;
        return *object->GetComponent<Button>();
    }
    static std::string LabelOf(Popup& popup, const std::string& button) {
        return ButtonOf(popup, button).Owner().GetComponentInChildren<Text>()->text;
    }
    void PressBack() {
        // The key is set before the step, so that very frame sees it and its effects are done on
        // return.
        engine.GetInput().keysDown.insert("Escape");
        headless::StepFrames(engine, 1);
    }
    // Every popup clone still under the factory (destroyed ones are gone after a frame).
    std::size_t LivePopups() const {
        std::size_t n = 0;
        // Children without a Popup component do not count, nor do clones already marked for
        // destruction.
        for (const auto& child : factory->Owner().Children())
            n += child->GetComponent<Popup>() && !child->DestroyPending() ? 1 : 0;
        return n;
    }

    Engine engine;
    // Lives in the engine's scene, so the fixture never deletes it.
    PopupFactory* factory = nullptr;
    std::vector<std::string> events;
};

} // namespace popuptest
