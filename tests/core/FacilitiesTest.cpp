// A facility asked for before a backend set it names what is missing.
#include "platform/core/Facilities.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

using namespace platform;

TEST(Facilities, AMissingOneIsAnErrorThatNamesIt) {
    struct Case {
        std::string message;
        // Taking a const reference makes each generic lambda's `auto&` deduce `const Facilities&`,
        // so an entry compiles only if its getter can be called on a const object.
        std::function<void(const Facilities&)> get;
    };
    const Case cases[] = {
        {"No video facility is set on the engine", [](auto& f) { f.GetVideo(); }},
        {"No audio facility is set on the engine", [](auto& f) { f.GetAudio(); }},
        {"No resource store facility is set on the engine", [](auto& f) { f.GetResources(); }},
        {"No preference store facility is set on the engine", [](auto& f) { f.GetPreferences(); }},
        {"No device facility is set on the engine", [](auto& f) { f.GetDevice(); }},
        {"No advertising facility is set on the engine", [](auto& f) { f.GetAds(); }},
        {"No image codec facility is set on the engine", [](auto& f) { f.GetImages(); }},
    };
    const Facilities none;
    for (const Case& c : cases) {
        try {
            c.get(none);
            // Reached only when the getter returned normally. The failure is not fatal, so the
            // remaining getters are still tried.
            ADD_FAILURE() << "no error for: " << c.message;
        } catch (const std::logic_error& e) {
            // One side is a std::string, so this compares the text and not two pointers.
            EXPECT_EQ(e.what(), c.message);
        }
    }
    // Asking whether a facility is there answers false where its getter would throw.
    EXPECT_FALSE(none.HasVideo());
    EXPECT_FALSE(none.HasPreferences());
}
