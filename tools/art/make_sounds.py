#!/usr/bin/env python3
"""Synthesises every sound of Saguaro into content/Audio (22050 Hz, mono).

Run: python3 tools/art/make_sounds.py [--out DIR]
Standard library only and seeded, so the files come out the same every time. The first
four sounds are 16-bit WAV; the play sounds (water, win, loss) are small Ogg Vorbis files,
encoded by oggenc (vorbis-tools) from the same kind of WAV with a fixed stream serial.

The two loops (music, ambient) are rendered on a circular buffer: whatever rings past
the end of the loop is added back at its start, and the filters run round the buffer
twice, so the last sample leads straight into the first with no click."""

import argparse
import math
import os
import random
import struct
import subprocess
import tempfile
import wave

RATE = 22050
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def write_wav(path, samples, peak=0.7):
    top = max(1e-9, max(abs(s) for s in samples))
    gain = peak / top
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(round(s * gain * 32767))) for s in samples))


def click():
    n = int(0.045 * RATE)
    rnd = random.Random(1)
    out = []
    lp = 0.0
    for i in range(n):
        t = i / RATE
        env = math.exp(-t * 160)
        lp += 0.35 * (rnd.uniform(-1, 1) - lp)
        tone = math.sin(2 * math.pi * 1750 * t) * math.exp(-t * 90)
        out.append(0.55 * tone + 0.45 * lp * env)
    # Soft start so the click has no DC step.
    for i in range(40):
        out[i] *= i / 40
    return out


def pop():
    n = int(0.18 * RATE)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        # A bubble: pitch rises quickly while it fades.
        freq = 320 + 900 * (1 - math.exp(-t * 30))
        phase += 2 * math.pi * freq / RATE
        env = min(1.0, t / 0.004) * math.exp(-t * 26)
        out.append(math.sin(phase) * env + 0.25 * math.sin(2 * phase) * env * math.exp(-t * 40))
    return out


def note_freq(midi):
    return 440.0 * 2 ** ((midi - 69) / 12)


def pluck(buf, start, freq, length, amp, rnd):
    """Karplus-Strong pluck added into the circular buffer buf."""
    period = max(2, int(round(RATE / freq)))
    line = [rnd.uniform(-1, 1) for _ in range(period)]
    # A gentler pluck: smooth the initial noise burst.
    for _ in range(2):
        line = [(line[i] + line[i - 1]) * 0.5 for i in range(period)]
    n = len(buf)
    count = int(length * RATE)
    idx = 0
    for i in range(count):
        v = line[idx]
        nxt = line[(idx + 1) % period]
        line[idx] = 0.4985 * (v + nxt)
        idx = (idx + 1) % period
        env = min(1.0, i / 30.0)
        buf[(start + i) % n] += v * amp * env


def pad(buf, start, length, midis, amp):
    n = len(buf)
    count = int(length * RATE)
    attack = 0.9 * RATE
    for m in midis:
        f = note_freq(m)
        for detune in (-0.6, 0.6):
            w = 2 * math.pi * (f + detune) / RATE
            for i in range(count):
                # Slow swell in and out; neighbouring chords overlap by the release.
                e = min(1.0, i / attack) * min(1.0, (count - i) / attack)
                x = math.sin(w * i)
                buf[(start + i) % n] += amp * e * (x + 0.18 * math.sin(2 * w * i))


def music():
    bpm = 96.0
    beat = 60.0 / bpm
    beats = 32
    n = int(round(beats * beat * RATE))
    buf = [0.0] * n
    rnd = random.Random(42)
    # Chords: A minor, F, C, G; each two bars of four beats.
    chords = [(57, 60, 64), (53, 57, 60), (48, 55, 60), (55, 59, 62)]
    for k, chord in enumerate(chords):
        start = int(k * 8 * beat * RATE)
        pad(buf, start, 8 * beat + 0.9, chord, 0.035)
    # A-minor pentatonic melody (MIDI), one entry per eighth note; None is a rest.
    melody = [
        69, None, 72, 74, 76, None, 74, 72,
        69, None, 67, None, 69, None, None, None,
        65, None, 69, 72, 74, None, 72, 69,
        72, None, 69, None, 67, None, None, None,
        67, None, 72, 76, 79, None, 76, 74,
        72, None, 74, None, 76, None, None, None,
        74, None, 71, 74, 79, None, 76, 74,
        72, None, 71, None, 69, None, None, None,
    ]
    for i, m in enumerate(melody):
        if m is None:
            continue
        start = int(i * beat / 2 * RATE)
        pluck(buf, start, note_freq(m), 1.6, 0.33, rnd)
    # Soft bass plucks on the first and third beats.
    roots = [45, 41, 36, 43]
    for b in range(beats):
        if b % 2 == 0:
            root = roots[b // 8]
            pluck(buf, int(b * beat * RATE), note_freq(root), 1.2, 0.28, rnd)
    # Round the highs off a little, circularly.
    return circular_lowpass(buf, 0.55)


def circular_lowpass(buf, a):
    y = 0.0
    out = list(buf)
    for _ in range(2):
        for i, x in enumerate(buf):
            y += a * (x - y)
            out[i] = y
    return out


def ambient():
    seconds = 10.0
    n = int(seconds * RATE)
    rnd = random.Random(9)
    noise = [rnd.uniform(-1, 1) for _ in range(n)]
    low = circular_lowpass(noise, 0.02)
    mid = circular_lowpass(noise, 0.12)
    out = [0.0] * n
    for i in range(n):
        t = i / seconds / RATE  # 0..1 round the loop
        # Gusts whose periods divide the loop, so the swell is seamless too.
        gust = 0.6 + 0.25 * math.sin(2 * math.pi * t + 0.4) + 0.15 * math.sin(2 * math.pi * 3 * t + 1.3)
        out[i] = 3.2 * low[i] * gust + 0.25 * (mid[i] - low[i]) * gust * gust
    # A trickle: small droplet blips scattered round the loop.
    for _ in range(46):
        start = rnd.randrange(n)
        f0 = rnd.uniform(900, 1700)
        amp = rnd.uniform(0.03, 0.08)
        length = int(0.05 * RATE)
        phase = 0.0
        for i in range(length):
            tt = i / RATE
            phase += 2 * math.pi * f0 * (1 + 3 * tt) / RATE
            env = min(1.0, i / 20.0) * math.exp(-tt * 70)
            out[(start + i) % n] += amp * env * math.sin(phase)
    return out


def write_ogg(path, samples, peak):
    """Encodes through a temporary WAV; quality 2 keeps a short clip to a few kilobytes."""
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "clip.wav")
        write_wav(wav, samples, peak)
        subprocess.run(["oggenc", "-Q", "-q", "2", "--serial", "1", "-o", path, wav], check=True)


def water():
    """Two seconds of running water that loop: a band of rushing noise that swells with the
    flow, and small bubbles rising through it. Rendered round a circular buffer like the
    ambient loop."""
    seconds = 2.0
    n = int(seconds * RATE)
    rnd = random.Random(21)
    noise = [rnd.uniform(-1, 1) for _ in range(n)]
    low = circular_lowpass(noise, 0.08)
    lower = circular_lowpass(noise, 0.02)
    out = [0.0] * n
    for i in range(n):
        t = i / n  # 0..1 round the loop
        swell = 0.8 + 0.12 * math.sin(2 * math.pi * 2 * t) + 0.08 * math.sin(2 * math.pi * 5 * t + 1)
        out[i] = (2.2 * (low[i] - lower[i]) + 1.4 * lower[i]) * swell
    for _ in range(26):
        start = rnd.randrange(n)
        f0 = rnd.uniform(380, 900)
        amp = rnd.uniform(0.05, 0.12)
        length = int(0.07 * RATE)
        phase = 0.0
        for i in range(length):
            tt = i / RATE
            phase += 2 * math.pi * f0 * (1 + 6 * tt) / RATE
            env = min(1.0, i / 30.0) * math.exp(-tt * 45)
            out[(start + i) % n] += amp * env * math.sin(phase)
    return out


def bell(out, start, freq, amp, decay):
    """A small bell: a sine with two inharmonic partials that die away faster."""
    for i in range(len(out) - start):
        t = i / RATE
        env = min(1.0, i / 60.0) * math.exp(-t * decay)
        if env < 1e-4 and i > 100:
            break
        w = 2 * math.pi * freq * t
        out[start + i] += amp * env * (
            math.sin(w) + 0.35 * math.sin(2.76 * w) * math.exp(-t * 6) +
            0.18 * math.sin(5.4 * w) * math.exp(-t * 12))


def win():
    """The win chime: a bright rising arpeggio (C, E, G, high C) and a held major chord."""
    n = int(1.6 * RATE)
    out = [0.0] * n
    for k, midi in enumerate((72, 76, 79, 84)):
        bell(out, int(k * 0.11 * RATE), note_freq(midi), 1.0 - 0.1 * k, 4.5)
    for midi in (72, 76, 79):
        bell(out, int(0.48 * RATE), note_freq(midi), 0.35, 2.8)
    fade_tail(out, 0.25)
    return out


def loss():
    """A soft loss: two mellow falling notes, low and muted, with no edge to them."""
    n = int(1.0 * RATE)
    out = [0.0] * n
    for start, midi, length in ((0.0, 64, 0.42), (0.3, 59, 0.7)):
        s0 = int(start * RATE)
        f = note_freq(midi)
        count = int(length * RATE)
        phase = 0.0
        for i in range(min(count, n - s0)):
            t = i / RATE
            # The pitch sags a little as the note fades.
            phase += 2 * math.pi * f * (1 - 0.03 * t / length) / RATE
            env = min(1.0, t / 0.03) * (1 - i / count) ** 2
            out[s0 + i] += env * (math.sin(phase) + 0.2 * math.sin(2 * phase))
    return circular_lowpass(out, 0.3)


def fade_tail(out, seconds):
    count = int(seconds * RATE)
    for i in range(count):
        out[len(out) - count + i] *= 1 - i / count


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", default=os.path.join(ROOT, "content", "Audio"))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    write_wav(os.path.join(args.out, "click.wav"), click(), 0.6)
    write_wav(os.path.join(args.out, "pop.wav"), pop(), 0.7)
    write_wav(os.path.join(args.out, "music.wav"), music(), 0.6)
    write_wav(os.path.join(args.out, "ambient.wav"), ambient(), 0.45)
    write_ogg(os.path.join(args.out, "water.ogg"), water(), 0.5)
    write_ogg(os.path.join(args.out, "win.ogg"), win(), 0.6)
    write_ogg(os.path.join(args.out, "loss.ogg"), loss(), 0.45)
    print(f"wrote 7 sounds to {args.out}")


if __name__ == "__main__":
    main()
