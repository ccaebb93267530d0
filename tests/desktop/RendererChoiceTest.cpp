/*
 * Checks when the desktop program draws in software and when on a GPU. Each case describes a
 * machine; the fixture lays it out as device files in a temporary folder and two environment
 * variables, then asks for the decision with that folder passed in. The variables belong to the
 * whole process, so they are cleared after each test.
 */
#include "platform/desktop/RendererChoice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <unistd.h>

namespace desktoptest {
namespace {

namespace fs = std::filesystem;
using platform::desktop::RendererChoice;

// A stand-in for /dev/dri with or without a render node, and Mesa's variables set as asked.
struct Machine {
    bool renderNode;
    std::optional<std::string> alwaysSoftware, gallium;
};

class RendererChoiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder.
        m_dri = fs::temp_directory_path() / ("saguaro-dri-" + std::to_string(::getpid()));
        fs::create_directories(m_dri);
        std::ofstream(m_dri / "card0").put('\0'); // a display node alone is no GPU to draw with
    }
    void TearDown() override {
        fs::remove_all(m_dri);
        ::unsetenv("LIBGL_ALWAYS_SOFTWARE");
        ::unsetenv("GALLIUM_DRIVER");
    }
    // Sets or clears the node and both variables on every call, so nothing is left from the case
    // before and one test can run many machines in any order.
    bool Software(RendererChoice choice, const Machine& machine) {
        if (machine.renderNode)
            std::ofstream(m_dri / "renderD128").put('\0');
        else
            fs::remove(m_dri / "renderD128");
        Set("LIBGL_ALWAYS_SOFTWARE", machine.alwaysSoftware);
        Set("GALLIUM_DRIVER", machine.gallium);
        return platform::desktop::UseSoftwareRenderer(choice, m_dri);
    }

private:
    // An empty optional removes the variable, which differs from setting it to an empty string.
    static void Set(const char* name, const std::optional<std::string>& value) {
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    fs::path m_dri;
};

// A render node is needed but not enough: with one present, "1" or llvmpipe still gives software,
// while "0" or radeonsi keeps the GPU.
TEST_F(RendererChoiceTest, AutoDrawsInSoftwareUnlessAGpuCanDraw) {
    struct Case {
        Machine machine;
        bool software;
    } cases[] = {
        {{true, {}, {}}, false},         {{false, {}, {}}, true},
        {{true, "1", {}}, true},         {{true, "0", {}}, false},
        {{true, {}, "llvmpipe"}, true},  {{true, {}, "softpipe"}, true},
        {{true, {}, "radeonsi"}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Software(RendererChoice::Auto, c.machine), c.software)
            << "render node " << c.machine.renderNode << ", LIBGL_ALWAYS_SOFTWARE "
            << c.machine.alwaysSoftware.value_or("unset") << ", GALLIUM_DRIVER "
            << c.machine.gallium.value_or("unset");
}

TEST_F(RendererChoiceTest, TheCommandLineOverridesWhatTheMachineSuggests) {
    EXPECT_TRUE(Software(RendererChoice::Software, {true, {}, {}}));
    // Here the missing node and both variables all point to software, and the explicit choice
    // still wins.
    EXPECT_FALSE(Software(RendererChoice::Gpu, {false, "1", "llvmpipe"}));
    RendererChoice parsed = RendererChoice::Auto;
    EXPECT_TRUE(platform::desktop::ParseRendererChoice("gpu", parsed));
    EXPECT_EQ(parsed, RendererChoice::Gpu);
    // A refused name must leave the output alone: parsed keeps Gpu from the call before, so a
    // reset to Auto would show.
    EXPECT_FALSE(platform::desktop::ParseRendererChoice("vulkan", parsed));
    EXPECT_EQ(parsed, RendererChoice::Gpu);
}

} // namespace
} // namespace desktoptest
