// The privacy policy ships with the game: the privacy button shows it in a popup in the
// player's language, with the web page as an extra; a page that cannot open is said so.
#include "support/SceneFixture.h"

#include "localization/LanguageManager.h"
#include "popups/PopupFactory.h"
#include "services/OpenPP.h"

#include <string>

namespace scenetest {
namespace {

using Localization::LanguageManager;

// The default language lets TEST_F build this fixture without arguments, while the parameterised
// fixture below passes its own tag on to the device.
class PrivacyPolicyTest : public SceneFixture {
protected:
    explicit PrivacyPolicyTest(const std::string& language = "en-US") : SceneFixture(language) {}

    // Asks the factory again on each call, so after a button press it returns the popup that is
    // current now, not the one read earlier.
    Popup& Shown() {
        Popup* popup = The<PopupFactory>().currentPopup();
        EXPECT_NE(popup, nullptr);
        return *popup;
    }
    std::string Title(Popup& popup) { return popup.titleHolder->text; }
    std::string Message(Popup& popup) { return popup.messageHolder->text; }
    const std::vector<std::string>& Opened() { return headless::Device(engine).OpenedURLs(); }
    std::string PolicyAddress() { return The<OpenPP>().m_privacyPolicyURL; }
};

// GetParam() is static and its value is set before the test object is built, so it can already be
// read while the first base is constructed.
class PolicyInEveryLanguage : public PrivacyPolicyTest,
                              public ::testing::WithParamInterface<const char*> {
protected:
    PolicyInEveryLanguage() : PrivacyPolicyTest(GetParam()) {}
};

TEST_P(PolicyInEveryLanguage, TheButtonShowsThePolicyAndItsPageIsAnExtra) {
    Press("PrivacyButton");
    Popup& policy = Shown();
    EXPECT_EQ(Title(policy), LanguageManager::Get("privacy_policy"));
    EXPECT_EQ(Message(policy), LanguageManager::Get("privacy_message"));
    EXPECT_NE(Message(policy).find("Saguaro"), std::string::npos);
    EXPECT_TRUE(Opened().empty()) << "the policy is read in the game";

    Press("OkButton"); // the page online
    EXPECT_EQ(Opened(), std::vector<std::string>{PolicyAddress()});
    EXPECT_EQ(The<PopupFactory>().currentPopup(), nullptr);
}

// Test names may hold only letters, digits and underscores, so the tag is cut to its first two
// characters: "de-DE" runs as "de". Two tags that begin alike would clash.
INSTANTIATE_TEST_SUITE_P(Languages, PolicyInEveryLanguage,
                         ::testing::Values("en-US", "de-DE", "ja-JP", "ar"),
                         [](const auto& info) { return std::string(info.param, 2); });

TEST_F(PrivacyPolicyTest, APageThatCannotOpenIsSaidSoWithItsAddress) {
    struct Case {
        const char* why;
        bool browser;
        const char* address;
    };
    // Each case spoils one thing only: a web address without a browser, then a browser with an
    // address of another kind.
    for (const Case c : {Case{"no browser", false, "https://saguaro.example.org/privacy"},
                         Case{"not a web address", true, "file:///etc/passwd"}}) {
        headless::Device(engine).hasBrowser = c.browser;
        The<OpenPP>().m_privacyPolicyURL = c.address;
        Press("PrivacyButton");
        Press("OkButton");
        Popup& failed = Shown();
        EXPECT_EQ(Title(failed), LanguageManager::Get("link_failed_title")) << c.why;
        EXPECT_NE(Message(failed).find(c.address), std::string::npos) << c.why;
        // Both cases run in one scene, so this popup has to go before the next round presses its
        // buttons.
        failed.Hide();
        EXPECT_EQ(The<PopupFactory>().currentPopup(), nullptr) << c.why;
    }
    EXPECT_TRUE(Opened().empty());
}

} // namespace
} // namespace scenetest
