/*
 * Finds the sound data in a WAV file and plays it piecemeal in the mixer's format. ReadWavLayout
 * walks the chunks once, and a WavStream built from its layout opens the file for itself. Fill
 * takes bytes straight from Read when the formats match; otherwise it drains the SDL converter,
 * which Refill feeds with blocks from Read. Read counts down m_left to find the end or the loop
 * point, and m_broken and m_flushed make sure that a failed or finished stream turns to silence.
 */
#include "platform/sdl/WavStream.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>
#include <string>

namespace platform::sdl {
namespace {

// About 23 ms of CD-rate sound per read: a block is small, and two or three of them fill
// one mixer callback.
constexpr int kBlockFrames = 1024;

constexpr Uint16 kPcm = 1;
constexpr Uint16 kFloat = 3;
constexpr Uint16 kExtensible = 0xFFFE;

// Puts the number together from single bytes, so neither the machine's byte order nor the
// alignment of the pointer matters.
Uint16 Le16(const Uint8* bytes) {
    return static_cast<Uint16>(bytes[0] | bytes[1] << 8);
}

Uint32 Le32(const Uint8* bytes) {
    return static_cast<Uint32>(bytes[0]) | static_cast<Uint32>(bytes[1]) << 8 |
           static_cast<Uint32>(bytes[2]) << 16 | static_cast<Uint32>(bytes[3]) << 24;
}

// A short read counts as failure, so callers never parse a half-filled buffer.
bool ReadAt(SDL_RWops& file, Sint64 offset, Uint8* into, std::size_t bytes) {
    return SDL_RWseek(&file, offset, RW_SEEK_SET) == offset &&
           SDL_RWread(&file, into, 1, bytes) == bytes;
}

// The SDL sample format of a plain encoding, or 0 for one only a decoder reads.
SDL_AudioFormat PlainFormat(Uint16 tag, Uint16 bits) {
    // WAV stores 8-bit samples unsigned and wider integers signed, low byte first. Other depths,
    // such as 24 bits, fall through to 0.
    if (tag == kPcm && bits == 8)
        return AUDIO_U8;
    if (tag == kPcm && bits == 16)
        return AUDIO_S16LSB;
    if (tag == kPcm && bits == 32)
        return AUDIO_S32LSB;
    if (tag == kFloat && bits == 32)
        return AUDIO_F32LSB;
    return 0;
}

// Reads at most 40 bytes of the chunk, which covers the fields used here; a shorter chunk leaves
// the rest of the array zero.
void ReadFormat(SDL_RWops& file, Sint64 offset, Uint32 size, WavLayout& layout) {
    std::array<Uint8, 40> fmt{};
    if (size < 16 || !ReadAt(file, offset, fmt.data(), std::min<std::size_t>(size, fmt.size())))
        throw std::runtime_error("its format chunk is damaged");
    Uint16 tag = Le16(&fmt[0]);
    layout.channels = Le16(&fmt[2]);
    layout.rate = static_cast<int>(Le32(&fmt[4]));
    const Uint16 blockAlign = Le16(&fmt[12]);
    const Uint16 bits = Le16(&fmt[14]);
    if (tag == kExtensible && size >= 40)
        tag = Le16(&fmt[24]); // the encoding proper, first field of the sub-format
    if (layout.channels == 0 || layout.rate <= 0)
        throw std::runtime_error("its format chunk is damaged (no channels or no rate)");
    layout.format = PlainFormat(tag, bits);
    layout.plain = layout.format != 0 && layout.channels <= 8;
    // Checked for plain formats only, where the frame size is known: 16-bit stereo must declare 4
    // bytes. A mismatch would make the reader cut frames in the wrong places.
    if (layout.plain && blockAlign != layout.FrameBytes())
        throw std::runtime_error("its format chunk is damaged (" + std::to_string(blockAlign) +
                                 " bytes a frame)");
}

// One byte is enough for memset: zero in signed integers and in floats is all zero bits, while
// unsigned 8-bit sound rests at the middle, 0x80.
Uint8 Silence(SDL_AudioFormat format) {
    return SDL_AUDIO_ISSIGNED(format) ? 0 : 0x80;
}

} // namespace

// 0 for an encoding that is not plain, whose frame size is unknown. 176400 bytes of 16-bit stereo
// at 44100 are 44100 frames, so one second.
double WavLayout::Seconds() const {
    const int frame = FrameBytes();
    return frame > 0 && rate > 0 ? static_cast<double>(dataBytes / frame) / rate : 0;
}

WavLayout ReadWavLayout(const std::filesystem::path& path) {
    const SdlPtr<SDL_RWops> opened(SDL_RWFromFile(path.string().c_str(), "rb"));
    if (!opened)
        throw std::runtime_error(SDL_GetError());
    SDL_RWops& file = *opened;
    const Sint64 size = SDL_RWsize(&file);
    std::array<Uint8, 12> riff{};
    if (size < 12 || !ReadAt(file, 0, riff.data(), riff.size()) ||
        std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(&riff[8], "WAVE", 4) != 0)
        throw std::runtime_error("it is not a RIFF WAVE file");
    WavLayout layout;
    bool formatSeen = false;
    // Unknown chunks are stepped over. The loop ends at the data chunk or, when the file runs out
    // first, at a header that cannot be read.
    for (Sint64 at = 12;;) {
        std::array<Uint8, 8> header{};
        if (!ReadAt(file, at, header.data(), header.size()))
            throw std::runtime_error("it ends before its sound data");
        const Uint32 bytes = Le32(&header[4]);
        const Sint64 body = at + 8;
        if (std::memcmp(header.data(), "fmt ", 4) == 0) {
            ReadFormat(file, body, bytes, layout);
            formatSeen = true;
        } else if (std::memcmp(header.data(), "data", 4) == 0) {
            if (!formatSeen)
                throw std::runtime_error("its sound data comes before its format");
            if (body + bytes > size)
                throw std::runtime_error("it is truncated: " + std::to_string(size - body) +
                                         " of " + std::to_string(bytes) +
                                         " bytes of sound are there");
            layout.dataOffset = body;
            const int frame = layout.FrameBytes();
            // Drops a partial frame at the end: 1003 bytes with frames of 4 become 1000. Read
            // relies on this to come down to exactly 0.
            layout.dataBytes = frame > 0 ? bytes / frame * frame : bytes;
            return layout;
        }
        // A chunk of 7 bytes whose body starts at 100 is followed by one pad byte, so the next
        // header is at 108.
        at = body + bytes + (bytes & 1); // chunks are padded to an even length
    }
}

// The layout must be a plain one: Read and OutputBytes divide by its frame size, which is 0
// otherwise.
WavStream::WavStream(const std::filesystem::path& file, const WavLayout& layout, MixerFormat out,
                     bool loop)
    : m_layout(layout), m_out(out), m_loop(loop),
      m_file(SDL_RWFromFile(file.string().c_str(), "rb")), m_left(layout.dataBytes) {
    if (!m_file)
        throw std::runtime_error(SDL_GetError());
    // Read never seeks except to loop, so the file must stand at the first sound byte from here
    // on.
    if (SDL_RWseek(m_file.get(), layout.dataOffset, RW_SEEK_SET) != layout.dataOffset)
        throw std::runtime_error("cannot reach its sound data");
    // With equal formats neither converter nor block is needed; Fill reads directly into the
    // mixer's buffer.
    if (layout.format == out.format && layout.channels == out.channels && layout.rate == out.rate)
        return;
    m_convert.reset(SDL_NewAudioStream(layout.format, static_cast<Uint8>(layout.channels),
                                       layout.rate, out.format, static_cast<Uint8>(out.channels),
                                       out.rate));
    if (!m_convert)
        throw std::runtime_error(SDL_GetError());
    m_block.resize(static_cast<std::size_t>(kBlockFrames * layout.FrameBytes()));
}

Sint64 WavStream::OutputBytes() const {
    const Sint64 frames = m_layout.dataBytes / m_layout.FrameBytes();
    // Rounds up so that the last fraction of a frame is not cut: 1000 frames at 48000 give 918.75
    // at 44100, so 919, which is 3676 bytes in 16-bit stereo.
    const Sint64 played = (frames * m_out.rate + m_layout.rate - 1) / m_layout.rate;
    return played * m_out.channels * SDL_AUDIO_BITSIZE(m_out.format) / 8;
}

std::size_t WavStream::HeldBytes() const {
    const int queued = m_convert ? SDL_AudioStreamAvailable(m_convert.get()) : 0;
    return m_block.capacity() + static_cast<std::size_t>(std::max(queued, 0));
}

int WavStream::Read(Uint8* into, int bytes) {
    if (m_broken)
        return 0;
    // The rewind waits for the call after the one that read the last frame, so one call never
    // spans the loop point.
    if (m_left == 0 && m_loop) {
        if (SDL_RWseek(m_file.get(), m_layout.dataOffset, RW_SEEK_SET) != m_layout.dataOffset) {
            m_broken = true;
            return 0;
        }
        m_left = m_layout.dataBytes;
    }
    const int frame = m_layout.FrameBytes();
    // Rounded down to whole frames, as half a frame would shift the channels of all that follows:
    // 1023 bytes with frames of 4 become 1020. A request smaller than one frame yields 0.
    const int wanted = static_cast<int>(std::min<Sint64>(bytes, m_left)) / frame * frame;
    if (wanted == 0)
        return 0;
    const int got = static_cast<int>(SDL_RWread(m_file.get(), into, 1, wanted)) / frame * frame;
    m_left -= got;
    if (got < wanted)
        m_broken = true; // the file shrank or cannot be read: end here rather than stall
    return got;
}

// Feeds one block per call. When the file ends or fails, it flushes the converter once, so that
// sound already queued is still heard; later calls return false. A looping clip with sound in it
// gets that far only after a failure, since Read rewinds it.
bool WavStream::Refill() {
    if (m_flushed)
        return false;
    if (const int got = Read(m_block.data(), static_cast<int>(m_block.size())); got > 0) {
        if (SDL_AudioStreamPut(m_convert.get(), m_block.data(), got) == 0)
            return true;
        m_broken = true;
    }
    // The converter holds back the last frames for its filter, and flushing alone loses them
    // when its input ended on a whole packet: a block of silence carries them out.
    std::memset(m_block.data(), Silence(m_layout.format), m_block.size());
    SDL_AudioStreamPut(m_convert.get(), m_block.data(), static_cast<int>(m_block.size()));
    SDL_AudioStreamFlush(m_convert.get());
    m_flushed = true;
    return SDL_AudioStreamAvailable(m_convert.get()) > 0;
}

// Each pass takes what is there and asks for the rest. With 1000 bytes left of a matching, looping
// clip, a request for 4096 takes those 1000, then 3096 from the start, if the clip is that long.
void WavStream::Fill(Uint8* buffer, int bytes) {
    int done = 0;
    while (done < bytes) {
        if (!m_convert) {
            const int got = Read(buffer + done, bytes - done);
            if (got == 0)
                break;
            done += got;
            continue;
        }
        const int got = SDL_AudioStreamGet(m_convert.get(), buffer + done, bytes - done);
        if (got < 0)
            break;
        done += got;
        // Refills only once the converter has run dry, which keeps little sound queued, and gives
        // up when nothing more comes out.
        if (got == 0 && !Refill())
            break;
    }
    // The mixer's buffer must be filled to the end on every way out of the loop, or old sound in
    // it would be played; when all was delivered the length is 0.
    std::memset(buffer + done, Silence(m_out.format), static_cast<std::size_t>(bytes - done));
}

} // namespace platform::sdl
