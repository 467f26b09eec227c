#!/usr/bin/env python3
"""Synthesises Inlay's sound effects in the key of the music (D major pentatonic).

Standard library only and fully deterministic. Each effect is short, soft at its start so it
never clicks, and quiet enough to sit over the music. Writes one WAV per effect into a folder.

Usage: effects.py OUTPUT_FOLDER
"""
import array
import math
import os
import random
import sys
import wave

RATE = 44100


def hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix(into, samples, at_seconds, gain=1.0):
    start = int(at_seconds * RATE)
    need = start + len(samples) - len(into)
    if need > 0:
        into.extend([0.0] * need)
    for i, s in enumerate(samples):
        into[start + i] += s * gain
    return into


def pluck(note, seconds, brightness=1.0, glide=0.0):
    """A soft plucked tone whose upper partials fade first; `glide` bends it by semitones."""
    n = int(seconds * RATE)
    out = []
    phase = [0.0] * 5
    for i in range(n):
        t = i / RATE
        f = hz(note + glide * min(1.0, t / max(seconds * 0.6, 1e-3)))
        attack = min(1.0, i / (0.003 * RATE))
        fade = 1.0 if i < n - 0.02 * RATE else (n - i) / (0.02 * RATE)
        s = 0.0
        for k in range(1, 6):
            phase[k - 1] += 2 * math.pi * f * k / RATE
            amp = brightness ** (k - 1) / k ** 1.5
            s += amp * math.exp(-(4 + 5 * k) * t / max(seconds, 0.05)) * math.sin(phase[k - 1])
        out.append(attack * fade * s)
    return out


def bell(note, seconds):
    """A small bell: inharmonic partials that ring and fade."""
    f = hz(note)
    n = int(seconds * RATE)
    partials = [(1.0, 1.0, 3.0), (2.76, 0.45, 6.0), (5.4, 0.25, 10.0), (8.93, 0.12, 16.0)]
    out = []
    for i in range(n):
        t = i / RATE
        attack = min(1.0, i / (0.002 * RATE))
        fade = 1.0 if i < n - 0.03 * RATE else (n - i) / (0.03 * RATE)
        s = sum(a * math.exp(-d * t) * math.sin(2 * math.pi * f * r * t) for r, a, d in partials)
        out.append(attack * fade * s)
    return out


def knock(seconds, note):
    """A muted wooden knock: a low sine that drops in pitch, with a breath of filtered noise."""
    rng = random.Random(7)
    n = int(seconds * RATE)
    out = []
    phase = 0.0
    low = 0.0
    for i in range(n):
        t = i / RATE
        phase += 2 * math.pi * hz(note - 5 * min(1.0, t / 0.06)) / RATE
        attack = min(1.0, i / (0.002 * RATE))
        body = math.exp(-t / 0.05) * math.sin(phase)
        low = 0.85 * low + 0.15 * (rng.random() * 2 - 1)
        out.append(attack * (body + 0.6 * math.exp(-t / 0.012) * low))
    return out


def pickup():
    return pluck(74, 0.16, brightness=0.7, glide=5)


def place():
    sound = knock(0.22, 50)
    return mix(sound, pluck(62, 0.2, brightness=0.5), 0.0, 0.5)


def turn():
    sound = pluck(76, 0.09, brightness=0.8)
    return mix(sound, pluck(81, 0.1, brightness=0.8), 0.05, 0.8)


def no_fit():
    sound = pluck(57, 0.14, brightness=0.4, glide=-1)
    return mix(sound, pluck(54, 0.18, brightness=0.4, glide=-1), 0.11, 0.9)


def level_complete():
    sound = silence(0.1)
    for k, note in enumerate([62, 66, 69, 74, 78]):
        mix(sound, pluck(note, 0.9 - 0.1 * k, brightness=0.8), 0.09 * k, 0.8)
    return mix(sound, bell(86, 0.8), 0.45, 0.35)


def star_earned():
    sound = bell(93, 0.45)
    return mix(sound, bell(98, 0.4), 0.08, 0.6)


EFFECTS = {
    "pickup": pickup,
    "place": place,
    "turn": turn,
    "nofit": no_fit,
    "win": level_complete,
    "star": star_earned,
}


def write_wav(samples, path, peak=0.5):
    top = max(abs(s) for s in samples) or 1.0
    gain = peak / top
    pcm = array.array("h")
    for s in samples:
        v = int(round(s * gain * 32767))
        pcm.extend((v, v))  # stereo, like the music, so one device format plays both
    if sys.byteorder == "big":
        pcm.byteswap()
    with wave.open(path, "wb") as out:
        out.setnchannels(2)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(pcm.tobytes())


def main(argv):
    if len(argv) != 2:
        sys.exit(__doc__.strip().splitlines()[-1])
    os.makedirs(argv[1], exist_ok=True)
    for name, make in EFFECTS.items():
        write_wav(make(), os.path.join(argv[1], name + ".wav"))


if __name__ == "__main__":
    main(sys.argv)
