/*
 * Checks which addresses count as web addresses and that nothing else gets opened. A table of
 * addresses tests the predicate by itself. The fixture then installs the headless backend on an
 * engine, so opening through the service or a link component shows up in a list the tests can
 * read.
 */
#include "services/WebLinks.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/headless/HeadlessBackend.h"
#include "services/LinkAccess.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;

TEST(WebLinksTest, OnlyHttpAndHttpsAddressesWithAHostAreWebAddresses) {
    struct Case {
        const char* url;
        bool accepted;
    };
    const Case cases[] = {
        {"http://example.org", true},
        {"https://example.org/privacy?lang=de#top", true},
        {"HTTPS://Example.org/", true},
        {"https://user@example.org:8443/x", true},
        {"https://[::1]/", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"ftp://example.org/file", false},
        {"mailto:someone@example.org", false},
        {"", false},
        {"http:/x", false},
        {"http://", false},
        {"https://:443/", false},
        {"https:///path", false},
        {"example.org", false},
        {"https://exa mple.org", false},
        {"https://example.org/\nnext", false},
        {" https://example.org", false},
    };
    // The quotes make an empty address or a leading space visible in a failure message.
    for (const auto& c : cases)
        EXPECT_EQ(WebLinks::IsWebAddress(c.url), c.accepted) << '"' << c.url << '"';
}

class WebLinksOpenTest : public ::testing::Test {
protected:
    WebLinksOpenTest() { headless::Install(engine); }
    const std::vector<std::string>& Opened() { return headless::Device(engine).OpenedURLs(); }
    Engine engine;
};

TEST_F(WebLinksOpenTest, RefusedAddressesNeverReachTheBrowserAndAreLogged) {
    // Must exist before the calls to Open to catch their warnings.
    LogCapture log;
    EXPECT_FALSE(WebLinks::Open("javascript:alert(1)"));
    EXPECT_TRUE(Opened().empty());
    EXPECT_TRUE(
        log.Contains("warning: Refused to open \"javascript:alert(1)\": not a web address"));
    // A hostile address cannot forge log lines.
    WebLinks::Open("file:///x\ninfo: forged");
    // The newline is logged as '?', so the whole address stays within one warning.
    EXPECT_TRUE(
        log.Contains("warning: Refused to open \"file:///x?info: forged\": not a web address"));
}

TEST_F(WebLinksOpenTest, ALinkButtonOpensOnlyItsWebAddress) {
    auto& link = engine.GetScene().CreateObject("Links").AddComponent<LinkAccess>();
    // The component's initial address must pass too, before the test replaces it.
    EXPECT_TRUE(WebLinks::IsWebAddress(link.url));
    link.url = "https://example.org/more";
    link.Access();
    link.url = "ftp://example.org";
    link.Access();
    // Comparing the whole list also proves the ftp address added nothing.
    EXPECT_EQ(Opened(), (std::vector<std::string>{"https://example.org/more"}));
}

} // namespace
