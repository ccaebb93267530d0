/*
 * Checks when the sound device is skipped because nothing could play. The fixture builds a device
 * folder and a runtime folder under one temporary root and unsets both sound variables, so the
 * real machine has no say. The test then adds one sign of sound at a time.
 */
#include "platform/desktop/SoundDeviceProbe.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace desktoptest {
namespace {

namespace fs = std::filesystem;

// A machine of our own making: a folder of sound devices and a runtime folder.
class SoundDeviceProbeTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_root = fs::temp_directory_path() / ("saguaro-sound-" + std::to_string(::getpid()));
        fs::create_directories(m_root / "snd");
        // The pulse folder must exist beforehand, because Make opens a file and creates no
        // folders.
        fs::create_directories(m_root / "run" / "pulse");
        std::ofstream(m_root / "snd" / "controlC0").put('\0'); // a mixer control is no card
        ::unsetenv("SDL_AUDIODRIVER");
        ::unsetenv("PULSE_SERVER");
    }
    // Leaves SDL on its silent dummy driver for whatever runs later in this process.
    void TearDown() override {
        fs::remove_all(m_root);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    // The probe answers with a reason to skip sound, so no reason means sound may work.
    bool MayHaveSound() {
        return !platform::desktop::NoSoundDeviceReason({m_root / "snd", m_root / "run"})
                    .has_value();
    }
    void Make(const fs::path& file) { std::ofstream(m_root / file).put('\0'); }

    fs::path m_root;
};

TEST_F(SoundDeviceProbeTest, OnlyAMachineWithNowhereToPlaySkipsTheSoundDevice) {
    EXPECT_FALSE(MayHaveSound()) << "no card, no server, nothing named";
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_TRUE(MayHaveSound()) << "a driver the user named is tried";
    ::unsetenv("SDL_AUDIODRIVER");
    ::setenv("PULSE_SERVER", "tcp:elsewhere", 1);
    EXPECT_TRUE(MayHaveSound()) << "a sound server the user named is tried";
    ::unsetenv("PULSE_SERVER");
    Make("run/pipewire-0");
    EXPECT_TRUE(MayHaveSound()) << "a PipeWire socket";
    // Each sign is taken away before the next is added, so every expectation rests on one sign
    // alone.
    fs::remove(m_root / "run/pipewire-0");
    Make("run/pulse/native");
    EXPECT_TRUE(MayHaveSound()) << "a PulseAudio socket";
    fs::remove(m_root / "run/pulse/native");
    Make("snd/pcmC0D0p");
    EXPECT_TRUE(MayHaveSound()) << "a sound card";
}

} // namespace
} // namespace desktoptest
