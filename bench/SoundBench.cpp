// The music loop's first play, which happens in the frame that starts it, and what the audio
// thread spends filling one mixer callback from its stream.
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/WavStream.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

using namespace platform::sdl;

namespace {

// Play of the music on a mixer that has not played it yet (on SDL's dummy sound device):
// finding the clip and getting it ready to sound.
void FirstPlay(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (auto _ : state) {
        state.PauseTiming();
        auto audio = std::make_unique<SdlAudio>(SAGUARO_CONTENT_DIR);
        const int voice = audio->OpenVoice();
        state.ResumeTiming();
        audio->Play(voice, "Audio/music", true, 1);
        state.PauseTiming();
        audio.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(FirstPlay)->Unit(benchmark::kMicrosecond)->Iterations(30);

// One mixer callback's worth (1024 frames, 23 ms of sound) from the playing music, converted
// to the mixer's format (44.1 kHz 16-bit stereo).
void FillOneCallback(benchmark::State& state) {
    const auto music = std::filesystem::path(SAGUARO_CONTENT_DIR) / "Audio/music.wav";
    WavStream stream(music, ReadWavLayout(music), MixerFormat{AUDIO_S16SYS, 2, 44100}, true);
    std::vector<Uint8> callback(1024 * 4);
    for (auto _ : state) {
        stream.Fill(callback.data(), static_cast<int>(callback.size()));
        benchmark::DoNotOptimize(callback.data());
    }
}
BENCHMARK(FillOneCallback)->Unit(benchmark::kMicrosecond);

} // namespace
