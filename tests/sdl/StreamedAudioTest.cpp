// Long clips streamed from their files: what the mixer puts out while they play (read through
// its post-mix hook on the dummy device), and what the stream reader holds and gives.
#include "SdlFixture.h"

#include "platform/core/Log.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/WavStream.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace sdltest {
namespace {

namespace fs = std::filesystem;

// Pieces of little-endian WAV files, to build whole ones and damaged ones.
std::string Le(std::uint32_t value, int bytes) {
    // Low byte first: 22050 is 0x5622 and becomes 22 56 00 00 in four bytes.
    std::string out;
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>(value >> (8 * i) & 0xFF);
    return out;
}

// The size field counts the body without its padding; a body of odd length gets one zero byte so
// that the next chunk starts at an even offset.
std::string Chunk(const std::string& id, const std::string& body) {
    return id + Le(static_cast<std::uint32_t>(body.size()), 4) + body +
           (body.size() % 2 ? std::string(1, '\0') : "");
}

// A negative frameBytes means the size that fits the other fields, 2 for 16-bit mono. Passing one
// explicitly builds a header that contradicts itself.
std::string Format(int channels, int rate, int bits = 16, int frameBytes = -1) {
    if (frameBytes < 0)
        frameBytes = channels * bits / 8;
    return Chunk("fmt ", Le(1, 2) + Le(channels, 2) + Le(rate, 4) + Le(rate * frameBytes, 4) +
                             Le(frameBytes, 2) + Le(bits, 2));
}

// The size counts the four letters of WAVE and the chunks, but not the eight bytes before them.
std::string Riff(const std::string& chunks) {
    return "RIFF" + Le(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}

// 16-bit sound holding one steady level: the mixer's output shows it, times the volume.
std::string Level(int frames, int channels, std::int16_t value) {
    std::string out;
    for (int i = 0; i < frames * channels; ++i)
        out += Le(static_cast<std::uint16_t>(value), 2);
    return out;
}

// 16-bit samples counting up, so that any byte out of place shows.
std::string Ramp(int samples) {
    // Values wrap at 65536, but as 3 is odd they repeat only after 65536 samples. The tests use at
    // most 44100, so no two samples of a ramp are alike and a shift cannot go unseen.
    std::string out;
    for (int i = 0; i < samples; ++i)
        out += Le(static_cast<std::uint16_t>(i * 3), 2);
    return out;
}

// A folder for one test's clips, removed with the object. Its name joins the process id and the
// test's name, so tests do not meet each other's files. Clips go in the Audio subfolder because
// the tests play them by names such as Audio/wind.
class SoundFolder {
public:
    SoundFolder()
        : m_root(fs::temp_directory_path() /
                 ("saguaro-stream-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        fs::create_directories(m_root / "Audio");
    }
    ~SoundFolder() {
        // Taking an error code keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
    }
    fs::path Write(const std::string& name, const std::string& bytes) const {
        const fs::path file = m_root / "Audio" / name;
        // The stream is a temporary, closed at the end of this statement, so the bytes are written
        // out before a reader opens the file.
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }
    const fs::path& Root() const { return m_root; }

private:
    fs::path m_root;
};

// The mixer's output: how much it has mixed, and its loudest sample since the last Reset.
struct Output {
    // Both are atomic because Listen runs on the audio thread while the test reads and resets
    // them.
    std::atomic<long> bytes{0};
    std::atomic<int> loudest{0};

    // Has the signature SDL_mixer wants for a post-mix hook, with the Output passed as its user
    // data. The length is in bytes, hence half as many samples.
    static void Listen(void* self, Uint8* stream, int length) {
        auto& out = *static_cast<Output*>(self);
        const auto* samples = reinterpret_cast<const Sint16*>(stream);
        int loudest = 0;
        for (int i = 0; i < length / 2; ++i)
            loudest = std::max(loudest, std::abs(static_cast<int>(samples[i])));
        // Raised, never lowered, so that the test's reset to 0 is not undone by a stale max.
        int was = out.loudest;
        // A failed exchange loads the current value into was, so the loop ends once this peak is
        // stored or a peak at least as high is already there.
        while (loudest > was && !out.loudest.compare_exchange_weak(was, loudest)) {
        }
        // Added after the peak is raised, so when Mixed sees these bytes their loudest sample has
        // already been counted.
        out.bytes += length;
    }
};

class StreamedAudioTest : public ::testing::Test {
protected:
    // The order matters: the drivers are named before SdlAudio opens the device, and the format
    // can be queried and the hook set only once it is open.
    StreamedAudioTest() {
        UseOffscreenDrivers();
        audio = std::make_unique<sdl::SdlAudio>(folder.Root());
        int rate = 0;
        Uint16 format = 0;
        int channels = 0;
        Mix_QuerySpec(&rate, &format, &channels);
        EXPECT_EQ(format, AUDIO_S16SYS) << "the output is read as 16-bit samples";
        // Two bytes a sample: 44100 Hz in stereo would give 176400.
        bytesPerSecond = rate * channels * 2;
        Mix_SetPostMix(&Output::Listen, &output);
    }
    // The hook goes first, so that the audio thread can no longer reach output when it is
    // destroyed.
    ~StreamedAudioTest() override {
        Mix_SetPostMix(nullptr, nullptr);
        audio.reset();
    }

    // Waits until the device has mixed that much more sound (ten seconds at most).
    bool Mixed(double seconds) {
        // The target counts mixed bytes and not time on the clock, so a slow machine waits longer
        // and still measures the same stretch of sound.
        const long until = output.bytes + static_cast<long>(seconds * bytesPerSecond);
        for (int i = 0; i < 1000 && output.bytes < until; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return output.bytes >= until;
    }

    // The loudest sample over a tenth of a second, after whatever was being mixed when asked.
    int Loudest() {
        // Lets buffers mixed before the test's last change go by, so that they do not count
        // towards the peak.
        EXPECT_TRUE(Mixed(0.1));
        output.loudest = 0;
        EXPECT_TRUE(Mixed(0.1));
        return output.loudest;
    }

    // Declared before audio, and so destroyed after it: the clips outlive the player that streams
    // them.
    SoundFolder folder;
    Output output;
    int bytesPerSecond = 0;
    std::unique_ptr<sdl::SdlAudio> audio;
};

// Near a level: the format converter's filter passes a steady level within a few parts in
// a hundred.
::testing::AssertionResult AboutLevel(int heard, int level) {
    // Whole-number division: a level of 6000 may be off by 201, and 12000 by 401.
    if (std::abs(heard - level) <= 1 + level / 30)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "heard " << heard << ", expected about " << level;
}

TEST_F(StreamedAudioTest, ALongLoopPlaysPastItsEndUntilStoppedWhileOnceThroughEnds) {
    // 26460 frames at 22050 a second last 1.2 s. Two voices at full volume add up to 12000.
    folder.Write("wind.wav", Riff(Format(1, 22050) + Chunk("data", Level(26460, 1, 6000))));
    const int loop = audio->OpenVoice();
    const int once = audio->OpenVoice();
    audio->Play(loop, "Audio/wind", true, 1); // 1.2 s
    audio->Play(once, "Audio/wind", false, 1);
    EXPECT_TRUE(AboutLevel(Loudest(), 12000)) << "both play";
    // With the 0.2 s that Loudest took, this passes the clip's end at 1.2 s: one voice has
    // finished and the other is in its second pass.
    ASSERT_TRUE(Mixed(1.5));
    EXPECT_FALSE(audio->IsPlaying(once)) << "a clip that does not loop ends with its sound";
    EXPECT_TRUE(audio->IsPlaying(loop));
    EXPECT_TRUE(AboutLevel(Loudest(), 6000)) << "the loop falls silent on its second pass";
    audio->Stop(loop);
    EXPECT_FALSE(audio->IsPlaying(loop));
    EXPECT_EQ(Loudest(), 0);
}

// Expected levels are sums of level times volume: 4000 + 2000 x 0.5 = 5000, then 4000 with the
// wind at 0, and 6000 with both at 1. The clips differ in rate and channels, so the two streams
// cannot share one conversion.
TEST_F(StreamedAudioTest, TwoStreamsFollowTheirVolumesAndThePause) {
    folder.Write("music.wav", Riff(Format(1, 22050) + Chunk("data", Level(44100, 1, 4000))));
    folder.Write("wind.wav", Riff(Format(2, 44100) + Chunk("data", Level(88200, 2, 2000))));
    const int music = audio->OpenVoice();
    const int wind = audio->OpenVoice();
    audio->Play(music, "Audio/music", true, 1);
    audio->Play(wind, "Audio/wind", true, 0.5f);
    EXPECT_TRUE(AboutLevel(Loudest(), 5000));
    audio->SetVolume(wind, 0);
    EXPECT_TRUE(AboutLevel(Loudest(), 4000));
    audio->PauseAll(true);
    // Mixing goes on in silence during the pause; Loudest relies on that, since it waits for more
    // bytes to be mixed.
    EXPECT_EQ(Loudest(), 0);
    EXPECT_TRUE(audio->IsPlaying(music) && audio->IsPlaying(wind)) << "paused counts as playing";
    audio->PauseAll(false);
    audio->SetVolume(wind, 1);
    EXPECT_TRUE(AboutLevel(Loudest(), 6000));
}

TEST_F(StreamedAudioTest, ADamagedOrTruncatedWavWarnsOnceAndPlaysNothing) {
    const std::string format = Format(1, 22050);
    const std::string sound = Chunk("data", Level(30000, 1, 100));
    // The cut at 1044 bytes in the cases below keeps 44 bytes of headers, 12 for RIFF, 24 for the
    // format chunk and 8 for the data chunk's head, and so 1000 of the 60000 bytes of sound.
    const struct {
        std::string bytes, reason;
    } cases[] = {
        {"OggS" + std::string(60, 'x'), "it is not a RIFF WAVE file"},
        {Riff(format), "it ends before its sound data"},
        {Riff(Chunk("fmt ", "0123456789")), "its format chunk is damaged"},
        {Riff(sound + format), "its sound data comes before its format"},
        {Riff(format + sound).substr(0, 1044),
         "it is truncated: 1000 of 60000 bytes of sound are there"},
        {Riff(Format(1, 22050, 16, 3) + sound), "its format chunk is damaged (3 bytes a frame)"},
        {Riff(Format(0, 22050) + sound), "its format chunk is damaged (no channels or no rate)"},
    };
    const int voice = audio->OpenVoice();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        // Named by its place in the table, so that no row's warning is held back by a failure
        // already reported for another clip.
        const std::string name = "bad" + std::to_string(&c - cases);
        folder.Write(name + ".wav", c.bytes);
        LogCapture log;
        audio->Play(voice, "Audio/" + name, true, 1);
        // Asked for twice on purpose: the comparison below allows exactly one line in the log.
        audio->Play(voice, "Audio/" + name, true, 1);
        EXPECT_FALSE(audio->IsPlaying(voice));
        EXPECT_EQ(log.Lines(),
                  std::vector<std::string>{"warning: Could not load the sound clip Audio/" + name +
                                           ": " + c.reason});
    }
}

// The reader alone, in a mixer format of our choosing.
class WavStreamTest : public ::testing::Test {
protected:
    WavStreamTest() { UseOffscreenDrivers(); }

    std::string Pull(sdl::WavStream& stream, int bytes, int piece = 1234) {
        // Filled with question marks so that bytes Fill leaves untouched do not pass for silence,
        // which must be written as zeros.
        std::string out(static_cast<std::size_t>(bytes), '?');
        // Pieces of 1234 bytes do not divide a one-second clip of 44100, so its end falls 910
        // bytes into a piece and the seam of a loop is crossed within one call.
        for (int at = 0; at < bytes; at += piece)
            stream.Fill(reinterpret_cast<Uint8*>(out.data()) + at, std::min(piece, bytes - at));
        return out;
    }

    SoundFolder folder;
    // The same format as the clips made by Format(1, 22050), so the output can be compared byte
    // for byte with the file's data.
    const sdl::MixerFormat asRecorded{AUDIO_S16LSB, 1, 22050};
};

TEST_F(WavStreamTest, AConvertedMinuteIsReadThroughASmallBuffer) {
    const int frames = 60 * 22050;
    const fs::path file =
        folder.Write("long.wav", Riff(Format(1, 22050) + Chunk("data", Level(frames, 1, 3000))));
    const sdl::WavLayout layout = sdl::ReadWavLayout(file);
    ASSERT_TRUE(layout.plain);
    EXPECT_DOUBLE_EQ(layout.Seconds(), 60.0);
    sdl::WavStream stream(file, layout, {AUDIO_S16LSB, 2, 44100}, false);
    // Four bytes a frame, two channels of 16 bits, make 10584000 bytes.
    EXPECT_EQ(stream.OutputBytes(), 60 * 44100 * 4);
    std::size_t held = 0;
    Sint16 late = 0; // a sample from the minute's last second
    std::vector<Uint8> piece(4096);
    for (Sint64 read = 0; read < stream.OutputBytes(); read += 4096) {
        stream.Fill(piece.data(), 4096);
        // Measured after each piece, because the peak is what must stay small.
        held = std::max(held, stream.HeldBytes());
        // Overwritten by each piece of the last second. The final one starts at byte 10579968,
        // 4032 before the end, so late comes from the clip's last 23 ms.
        if (read / (44100 * 4) == 59)
            std::memcpy(&late, piece.data(), 2);
    }
    EXPECT_LT(held, 64u * 1024) << "decoded whole, the clip would take 10.6 MB";
    EXPECT_TRUE(AboutLevel(late, 3000)) << "the minute's last frames are lost";
}

TEST_F(WavStreamTest, ALoopStartsAgainWithoutAGapAndOnceThroughEndsInSilence) {
    const std::string data = Ramp(22050); // one second
    const fs::path file = folder.Write("ramp.wav", Riff(Format(1, 22050) + Chunk("data", data)));
    const sdl::WavLayout layout = sdl::ReadWavLayout(file);

    sdl::WavStream looped(file, layout, asRecorded, true);
    // Two whole passes and the start of a third: a gap or a lost sample at either seam would shift
    // all that follows.
    EXPECT_EQ(Pull(looped, 2 * 44100 + 500), data + data + data.substr(0, 500));

    sdl::WavStream once(file, layout, asRecorded, false);
    EXPECT_EQ(once.OutputBytes(), 44100);
    EXPECT_EQ(Pull(once, 44100 + 600), data + std::string(600, '\0'));
}

TEST_F(WavStreamTest, AFileCutShortWhilePlayingEndsInSilence) {
    const std::string data = Ramp(44100);
    const std::string whole = Riff(Format(1, 22050) + Chunk("data", data));
    const fs::path file = folder.Write("cut.wav", whole);
    // Looping is on, yet the cut must lead to silence and not back to the start.
    sdl::WavStream stream(file, sdl::ReadWavLayout(file), asRecorded, true);
    EXPECT_EQ(Pull(stream, 20000), data.substr(0, 20000));
    // The difference of the two sizes is the headers' length. Of the 30001 bytes of sound left,
    // 20000 have been read; 10000 more make whole samples and the odd last byte must not be heard.
    fs::resize_file(file, whole.size() - data.size() + 30001); // half a frame past 30000
    EXPECT_EQ(Pull(stream, 20000), data.substr(20000, 10000) + std::string(10000, '\0'));
}

} // namespace
} // namespace sdltest
