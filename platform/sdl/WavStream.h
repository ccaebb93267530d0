#pragma once
// Long sound clips read a block at a time instead of decoded whole. A decoded clip lives in
// the mixer's format (44.1 kHz stereo: 176 KB a second), so a music loop of twenty seconds
// would hold 3.5 MB, and its conversion briefly twice that; read from the file as it plays,
// it holds one small block and what the format converter has queued.
#include "platform/sdl/SdlHandles.h"

#include <SDL.h>

#include <cstddef>
#include <filesystem>
#include <vector>

namespace platform::sdl {

// Where a WAV file's sound lies and how it is encoded.
struct WavLayout {
    bool plain = false; // integer PCM of 8, 16 or 32 bits, or 32-bit float: what SDL converts
    SDL_AudioFormat format = 0;
    int channels = 0;
    int rate = 0;
    Sint64 dataOffset = 0;
    Sint64 dataBytes = 0; // whole frames only

    int FrameBytes() const { return channels * SDL_AUDIO_BITSIZE(format) / 8; }
    double Seconds() const;
};

// Reads the header of a RIFF WAVE file. Throws std::runtime_error saying what is wrong when
// the file is damaged or truncated (its sound data reaches past the end of the file). An
// encoding other than the plain ones is not an error: the whole-clip loader may decode it.
WavLayout ReadWavLayout(const std::filesystem::path& file);

// The sound format of the mixer, as the streams must deliver it.
struct MixerFormat {
    SDL_AudioFormat format = AUDIO_S16SYS;
    int channels = 2;
    int rate = 44100;
};

// One playing of a plain WAV clip. Fill runs on the audio thread (inside the mixer's
// callback, which holds the audio device's lock); everything else runs on the main thread
// while no callback can reach the stream.
class WavStream {
public:
    // Opens `file`, whose header said `layout`; throws std::runtime_error when it cannot.
    WavStream(const std::filesystem::path& file, const WavLayout& layout, MixerFormat out,
              bool loop);

    // Writes the next `bytes` of sound in the mixer's format. A looping clip starts again at
    // its end without a gap; after the end of one that does not, or when the file cannot be
    // read any further, the rest is silence.
    void Fill(Uint8* buffer, int bytes);
    // Bytes of the mixer's format the clip plays for once, so that a voice can end with it.
    Sint64 OutputBytes() const;
    // What the stream holds in memory now: its read block and the converted sound queued.
    std::size_t HeldBytes() const;

private:
    // Reads up to `bytes` of the file's sound (whole frames), starting again at the end of a
    // looping clip; 0 at the end of one that does not.
    int Read(Uint8* into, int bytes);
    // Puts the next block into the converter; false when it has nothing more to give.
    bool Refill();

    WavLayout m_layout;
    MixerFormat m_out;
    bool m_loop;
    SdlPtr<SDL_RWops> m_file;
    SdlPtr<SDL_AudioStream> m_convert; // none when the file is in the mixer's format
    std::vector<Uint8> m_block;
    Sint64 m_left = 0; // bytes of sound not yet read in this pass
    bool m_flushed = false;
    bool m_broken = false; // a read failed: silence from then on
};

} // namespace platform::sdl
