#!/usr/bin/env python3
"""Synthesises Inlay's music loop: soft pads, a plucked pentatonic melody and a light bass.

Standard library only and fully deterministic, so the same file comes out on every machine.
Every note and effect tail that runs past the end of the loop is folded back onto its start,
which makes the last sample lead seamlessly into the first.

Usage: compose.py OUTPUT.wav
"""
import array
import math
import sys
import wave

RATE = 44100
BPM = 80
BEAT = 60.0 / BPM
BAR = 4 * BEAT
BARS = 16
LOOP = BARS * BAR                      # 48 seconds
FRAMES = int(round(LOOP * RATE))

# D major, two bars per chord; the second half turns to Em and Bm and leads back to D.
# Each chord: (bass root, pad voicing) as MIDI note numbers.
CHORDS = [
    (38, [50, 57, 64, 66]),   # D add9
    (35, [47, 54, 57, 62]),   # Bm7
    (31, [43, 50, 57, 59]),   # G add9
    (33, [45, 52, 57, 59]),   # A sus2
    (40, [52, 59, 62, 66]),   # Em7
    (31, [43, 50, 55, 59]),   # G
    (35, [47, 54, 57, 62]),   # Bm7
    (33, [45, 52, 55, 57]),   # A7sus
]

# Melody per bar: (beat, MIDI note, length in beats), in D major pentatonic.
D4, E4, FS4, A4, B4, D5, E5, FS5, A5 = 62, 64, 66, 69, 71, 74, 76, 78, 81
MELODY = [
    [(0, FS5, 1), (1, E5, .5), (1.5, D5, .5), (2, A4, 1.5), (3.5, B4, .5)],
    [(0, D5, 2), (2.5, E5, .5), (3, FS5, 1)],
    [(0, FS5, 1.5), (1.5, E5, .5), (2, D5, 1), (3, B4, 1)],
    [(0, B4, 2.5), (3, A4, 1)],
    [(0, B4, 1), (1, D5, 1), (2, E5, 1.5), (3.5, D5, .5)],
    [(0, B4, 1.5), (1.5, A4, .5), (2, B4, 2)],
    [(0, A4, 1), (1, B4, .5), (1.5, D5, .5), (2, E5, 2)],
    [(0, E5, 3)],
    [(.5, B4, .5), (1, E5, 1), (2, D5, .5), (2.5, B4, .5), (3, A4, 1)],
    [(0, B4, 3), (3.5, D5, .5)],
    [(0, E5, 1), (1, FS5, 1), (2, A5, 1.5), (3.5, FS5, .5)],
    [(0, E5, 1.5), (1.5, D5, .5), (2, E5, 2)],
    [(0, FS5, 1), (1, D5, 1), (2, B4, 1), (3, D5, 1)],
    [(0, FS5, 2), (2, E5, 1), (3, D5, 1)],
    [(0, E5, 1.5), (1.5, D5, .5), (2, B4, 1), (3, A4, 1)],
    [(0, A4, 2), (2.5, D5, .5), (3, E5, 1)],
]


def hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


class Track:
    """A circular stereo buffer one loop long: whatever is written past the end wraps to the start."""

    def __init__(self):
        self.left = array.array("d", bytes(8 * FRAMES))
        self.right = array.array("d", bytes(8 * FRAMES))

    def add(self, start_seconds, samples, pan):
        """Adds mono samples at a time, panned from -1 (left) to 1 (right) with constant power."""
        angle = (pan + 1) * math.pi / 4
        gl, gr = math.cos(angle), math.sin(angle)
        i = int(round(start_seconds * RATE)) % FRAMES
        left, right = self.left, self.right
        for s in samples:
            left[i] += s * gl
            right[i] += s * gr
            i += 1
            if i == FRAMES:
                i = 0

    def mix_into(self, other, gain=1.0):
        for i in range(FRAMES):
            other.left[i] += self.left[i] * gain
            other.right[i] += self.right[i] * gain


def pad_note(note, seconds, attack=1.6, release=2.4):
    """Two slightly detuned sines and a quiet octave, swelling in and fading out slowly."""
    f = hz(note)
    n = int((seconds + release) * RATE)
    sustain_end = seconds * RATE
    w1 = 2 * math.pi * f * 1.0023 / RATE
    w2 = 2 * math.pi * f * 0.9977 / RATE
    w3 = 2 * math.pi * f * 2.0 / RATE
    wt = 2 * math.pi * 0.21 / RATE          # slow shimmer
    out = []
    for i in range(n):
        if i < attack * RATE:
            env = 0.5 - 0.5 * math.cos(math.pi * i / (attack * RATE))
        elif i < sustain_end:
            env = 1.0
        else:
            env = 0.5 + 0.5 * math.cos(math.pi * (i - sustain_end) / (release * RATE))
        shimmer = 1.0 + 0.12 * math.sin(wt * i + note)
        out.append(env * (math.sin(w1 * i) + math.sin(w2 * i) + 0.18 * shimmer * math.sin(w3 * i)))
    return out


def pluck_note(note, seconds):
    """A soft plucked string: a few partials that fade faster the higher they are."""
    f = hz(note)
    ring = max(seconds, 0.4) + 1.6
    n = int(ring * RATE)
    partials = [(k, 1.0 / k ** 1.4, 2.2 + 1.6 * k) for k in range(1, 6) if f * k < 9000]
    release_at = (seconds + 0.25) * RATE
    out = []
    for i in range(n):
        t = i / RATE
        attack = min(1.0, i / (0.004 * RATE))
        damp = 1.0 if i < release_at else math.exp(-(i - release_at) / (0.35 * RATE))
        s = 0.0
        for k, amp, decay in partials:
            s += amp * math.exp(-decay * t) * math.sin(2 * math.pi * f * k * t)
        out.append(attack * damp * s)
    return out


def bass_note(note, seconds):
    """A round bass: a sine with a touch of second harmonic and a gentle decay."""
    f = hz(note)
    n = int((seconds + 0.5) * RATE)
    w = 2 * math.pi * f / RATE
    end = seconds * RATE
    out = []
    for i in range(n):
        attack = min(1.0, i / (0.02 * RATE))
        tail = 1.0 if i < end else max(0.0, 1.0 - (i - end) / (0.5 * RATE))
        body = math.exp(-0.6 * i / RATE)
        out.append(attack * tail * body * (math.sin(w * i) + 0.25 * math.sin(2 * w * i)))
    return out


def compose_pads(track):
    for index, (_, voicing) in enumerate(CHORDS):
        start = index * 2 * BAR
        for k, note in enumerate(voicing):
            track.add(start, [0.055 * s for s in pad_note(note, 2 * BAR)], pan=-0.6 + 0.4 * k)


def compose_bass(track):
    for index, (root, _) in enumerate(CHORDS):
        for bar in range(2):
            start = (index * 2 + bar) * BAR
            track.add(start, [0.22 * s for s in bass_note(root, 2 * BEAT)], pan=0.0)
            upper = root + (7 if bar == 0 else 12)
            track.add(start + 2.5 * BEAT, [0.14 * s for s in bass_note(upper, 1.2 * BEAT)], pan=0.0)


def compose_melody(track):
    for bar, notes in enumerate(MELODY):
        for beat, note, length in notes:
            track.add(bar * BAR + beat * BEAT, [0.2 * s for s in pluck_note(note, length * BEAT)], pan=0.15)


def compose_sparkle(track):
    """A quiet arpeggio high up in the second half, so the loop does not feel like one phrase twice."""
    for index in range(4, 8):
        voicing = CHORDS[index][1]
        for eighth in range(16):
            note = voicing[(eighth * 3) % len(voicing)] + 24
            start = index * 2 * BAR + eighth * 0.5 * BEAT
            level = 0.035 if eighth % 2 == 0 else 0.025
            track.add(start, [level * s for s in pluck_note(note, 0.4 * BEAT)], pan=0.5 - 0.06 * (eighth % 8))


def warm_start(signal, length):
    """The loop's last `length` samples followed by the whole loop: feeding an effect the tail first
    puts it in the state it will have when the loop comes round, so its output joins seamlessly."""
    return signal[FRAMES - length:] + signal


def echo(track, seconds, feedback, mix):
    """Ping-pong delay: each repeat crosses to the other side."""
    d = int(seconds * RATE)
    warm = int(8 * RATE)
    left, right = warm_start(track.left, warm), warm_start(track.right, warm)
    out_l, out_r = array.array("d", left), array.array("d", right)
    bl, br = [0.0] * d, [0.0] * d
    j = 0
    for i in range(len(left)):
        dl, dr = bl[j], br[j]
        bl[j] = right[i] * 0.5 + dr * feedback
        br[j] = left[i] * 0.5 + dl * feedback
        out_l[i] += dl * mix
        out_r[i] += dr * mix
        j = (j + 1) % d
    track.left, track.right = out_l[warm:], out_r[warm:]


def reverb(track, mix):
    """A small Schroeder room on the mono sum, spread back to both sides with different taps."""
    warm = int(6 * RATE)
    mono = [(a + b) * 0.5 for a, b in zip(warm_start(track.left, warm), warm_start(track.right, warm))]
    combs = [(1557, 0.84), (1617, 0.83), (1491, 0.85), (1422, 0.86)]
    wet = [0.0] * len(mono)
    for length, g in combs:
        buf = [0.0] * length
        j = 0
        lowpass = 0.0
        for i, x in enumerate(mono):
            y = buf[j]
            lowpass = y * 0.7 + lowpass * 0.3   # darker tail: highs die first
            buf[j] = x + lowpass * g
            wet[i] += y * 0.25
            j = j + 1 if j + 1 < length else 0
    for length in (225, 556):
        buf = [0.0] * length
        j = 0
        for i, x in enumerate(wet):
            b = buf[j]
            y = b - 0.5 * x
            buf[j] = x + 0.5 * b
            wet[i] = y
            j = j + 1 if j + 1 < length else 0
    spread = int(0.011 * RATE)
    wet = wet[warm:]
    for i in range(FRAMES):
        track.left[i] += wet[i] * mix
        track.right[i] += wet[i - spread] * mix


def normalise(track, peak=0.8):
    top = max(max(abs(x) for x in track.left), max(abs(x) for x in track.right))
    gain = peak / top if top > 0 else 1.0
    track.left = array.array("d", (x * gain for x in track.left))
    track.right = array.array("d", (x * gain for x in track.right))


def write_wav(track, path):
    pcm = array.array("h", bytes(4 * FRAMES))
    for i in range(FRAMES):
        pcm[2 * i] = int(round(track.left[i] * 32767))
        pcm[2 * i + 1] = int(round(track.right[i] * 32767))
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
    music = Track()
    compose_pads(music)
    compose_bass(music)
    melody = Track()
    compose_melody(melody)
    compose_sparkle(melody)
    echo(melody, 0.75 * BEAT, feedback=0.35, mix=0.45)
    melody.mix_into(music)
    reverb(music, mix=0.22)
    normalise(music)
    write_wav(music, argv[1])


if __name__ == "__main__":
    main(sys.argv)
