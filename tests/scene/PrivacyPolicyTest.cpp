// The privacy policy ships with the game: the privacy button shows it in a popup in the
// player's language, with its page on the site (in the browser) or its installed file (on a
// desktop) as an extra; a file that cannot open is said so, with where it is.
#include "support/SceneFixture.h"

#include "localization/LanguageManager.h"
#include "popups/PopupFactory.h"
#include "services/OpenPP.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace scenetest {
namespace {

using Localization::LanguageManager;

class PrivacyPolicyTest : public SceneFixture {
protected:
    explicit PrivacyPolicyTest(const std::string& language = "en-US") : SceneFixture(language) {}

    Popup& Shown() {
        Popup* popup = The<PopupFactory>().currentPopup();
        EXPECT_NE(popup, nullptr);
        return *popup;
    }
    std::string Title(Popup& popup) { return popup.titleHolder->text; }
    std::string Message(Popup& popup) { return popup.messageHolder->text; }
    const std::vector<std::string>& Files() { return headless::Device(engine).OpenedFiles(); }
    std::string PolicyFile() { return The<OpenPP>().PolicyFile().string(); }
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
    EXPECT_TRUE(Files().empty()) << "the policy is read in the game";

    Press("OkButton"); // "Read online": on a desktop, the installed file
    EXPECT_EQ(Files(), std::vector<std::string>{PolicyFile()});
    EXPECT_EQ(The<PopupFactory>().currentPopup(), nullptr);
}

// Test names may hold only letters, digits and underscores, so the tag is cut to its first two
// characters: "de-DE" runs as "de". Two tags that begin alike would clash.
INSTANTIATE_TEST_SUITE_P(Languages, PolicyInEveryLanguage,
                         ::testing::Values("en-US", "de-DE", "ja-JP", "ar"),
                         [](const auto& info) { return std::string(info.param, 2); });

// On a desktop the file is docs/privacy.md's text: in this source tree, docs/privacy.md itself.
TEST_F(PrivacyPolicyTest, OnADesktopTheFileIsThePolicysText) {
    const std::filesystem::path file = PolicyFile();
    EXPECT_EQ(file.filename(), "privacy.md");
    std::ifstream in(file);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(text.rfind("# Privacy policy", 0), 0u) << file;
}

TEST_F(PrivacyPolicyTest, InTheBrowserTheSitesOwnPageOpens) {
    headless::Device(engine).inSite = true;
    Press("PrivacyButton");
    Press("OkButton");
    EXPECT_EQ(headless::Device(engine).OpenedSitePages(), std::vector<std::string>{"privacy.html"});
    EXPECT_TRUE(Files().empty());
    EXPECT_EQ(The<PopupFactory>().currentPopup(), nullptr);
}

TEST_F(PrivacyPolicyTest, AFileThatCannotOpenIsSaidSoWithWhereItIs) {
    headless::Device(engine).hasBrowser = false;
    Press("PrivacyButton");
    Press("OkButton");
    Popup& failed = Shown();
    EXPECT_EQ(Title(failed), LanguageManager::Get("link_failed_title"));
    EXPECT_EQ(Message(failed), LanguageManager::Get("privacy_file_failed") + "\n" + PolicyFile());
    EXPECT_TRUE(log.Contains("warning: Could not open the privacy policy's file " + PolicyFile()));
}

} // namespace
} // namespace scenetest
