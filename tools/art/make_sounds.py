#!/usr/bin/env python3
"""Synthesizes the game's sounds and its music loop into assets/sounds/ as
mono 16-bit 22050 Hz WAV files. Run by hand after a change; the same seed
gives the same files. Python 3 standard library only."""
import math
import os
import random
import struct
import wave

RATE = 22050
OUT = os.path.join(os.path.dirname(__file__), '..', '..', 'assets', 'sounds')
rng = random.Random(20240611)


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def mix(into, sound, at=0):
    """Adds sound into the buffer from sample `at`, wrapping round the end so
    a note that rings past the last bar of a loop sounds at its start."""
    for i, value in enumerate(sound):
        into[(at + i) % len(into)] += value


def envelope(n, attack, decay_rate):
    """Linear attack over `attack` s, then exponential decay; 1 ms fade at the end."""
    a = max(1, int(attack * RATE))
    tail = min(n, int(0.001 * RATE) + 1)
    out = []
    for i in range(n):
        level = i / a if i < a else math.exp(-decay_rate * (i - a) / RATE)
        if i >= n - tail:
            level *= (n - i) / tail
        out.append(level)
    return out


def tone(freq, seconds, wave_fn, attack=0.005, decay=6.0, gain=1.0, slide=0.0):
    """One note; `slide` bends the pitch by that many octaves over the note."""
    n = int(seconds * RATE)
    env = envelope(n, attack, decay)
    phase, out = 0.0, []
    for i in range(n):
        f = freq * 2 ** (slide * i / n)
        phase = (phase + f / RATE) % 1.0
        out.append(wave_fn(phase) * env[i] * gain)
    return out


def square(duty):
    return lambda p: 1.0 if p < duty else -1.0


def triangle(p):
    return 4 * abs(p - 0.5) - 1


def sine(p):
    return math.sin(2 * math.pi * p)


def saw(p):
    return 2 * p - 1


def noise(seconds, attack=0.001, decay=20.0, gain=1.0, smooth=0.0):
    """White noise, optionally low-passed by a one-pole filter (smooth 0..1)."""
    n = int(seconds * RATE)
    env = envelope(n, attack, decay)
    last, out = 0.0, []
    for i in range(n):
        last = smooth * last + (1 - smooth) * rng.uniform(-1, 1)
        out.append(last * env[i] * gain)
    return out


def midi(note):
    return 440.0 * 2 ** ((note - 69) / 12)


def write(name, samples, peak=0.85):
    top = max(abs(s) for s in samples) or 1.0
    scale = peak / top
    frames = b''.join(struct.pack('<h', int(round(s * scale * 32767))) for s in samples)
    with wave.open(os.path.join(OUT, name + '.wav'), 'wb') as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


# --- music: 8 bars at 132 bpm, C major, I-V-vi-IV twice, a bouncy lead on top ---

BPM = 132
BEAT = 60 / BPM
CHORDS = [(48, [60, 64, 67]), (43, [59, 62, 67]), (45, [60, 64, 69]), (41, [60, 65, 69])]
# Lead notes per bar as (beat offset, length in beats, midi note); None rests.
MELODY = [
    [(0, .5, 72), (.5, .5, 76), (1, .5, 79), (1.5, .5, 76), (2, 1, 77), (3, .5, 76), (3.5, .5, 74)],
    [(0, .5, 74), (.5, .5, 79), (1, 1, 83), (2, .5, 81), (2.5, .5, 79), (3, 1, 74)],
    [(0, .5, 76), (.5, .5, 72), (1, .5, 76), (1.5, .5, 81), (2, 1, 79), (3, .5, 76), (3.5, .5, 72)],
    [(0, 1, 77), (1, .5, 76), (1.5, .5, 74), (2, 1.5, 72), (3.5, .5, 74)],
    [(0, .5, 72), (.5, .5, 76), (1, .5, 79), (1.5, .5, 84), (2, 1, 83), (3, .5, 79), (3.5, .5, 76)],
    [(0, .5, 74), (.5, .5, 77), (1, .5, 79), (1.5, .5, 83), (2, 1, 86), (3, 1, 83)],
    [(0, .5, 84), (.5, .5, 81), (1, .5, 76), (1.5, .5, 81), (2, .5, 79), (2.5, .5, 76), (3, 1, 72)],
    [(0, .5, 77), (.5, .5, 81), (1, .5, 79), (1.5, .5, 77), (2, 2, 72)],
]


def music():
    bars = len(MELODY)
    track = silence(bars * 4 * BEAT)
    at = lambda beat: int(round(beat * BEAT * RATE))
    for bar in range(bars):
        root, chord = CHORDS[bar % len(CHORDS)]
        start = bar * 4
        for beat in range(4):
            # Bass bounces root / fifth on every beat, drums keep a simple pulse.
            note = root if beat % 2 == 0 else root + 7
            mix(track, tone(midi(note), BEAT * 0.9, triangle, decay=3.0, gain=0.55), at(start + beat))
            if beat % 2 == 0:
                mix(track, tone(110, 0.16, sine, attack=0.001, decay=22.0, gain=0.9, slide=-1.5), at(start + beat))
            else:
                mix(track, noise(0.14, decay=28.0, gain=0.35, smooth=0.3), at(start + beat))
            for half in (0, 0.5):
                mix(track, noise(0.04, decay=90.0, gain=0.12), at(start + beat + half))
            # Off-beat chord stabs give the bounce.
            for n in chord:
                mix(track, tone(midi(n), BEAT * 0.35, square(0.5), decay=9.0, gain=0.08), at(start + beat + 0.5))
        for offset, length, note in MELODY[bar]:
            mix(track, tone(midi(note), length * BEAT * 0.92, square(0.25), decay=2.5, gain=0.22),
                at(start + offset))
    return track


# --- effects ---

def blip():
    """Scoring: a quick rising two-step chirp."""
    out = silence(0.14)
    mix(out, tone(midi(84), 0.06, square(0.5), decay=20, gain=0.6))
    mix(out, tone(midi(91), 0.09, square(0.5), decay=25, gain=0.6), int(0.05 * RATE))
    return out


def cash():
    """Register 'ka' (a click and a thud) and 'ching' (a bright ringing bell)."""
    out = silence(0.75)
    mix(out, noise(0.03, decay=120, gain=0.7, smooth=0.2))
    mix(out, tone(180, 0.05, sine, attack=0.001, decay=60, gain=0.6))
    ching = int(0.06 * RATE)
    for freq, gain, decay in ((2093, 0.5, 6), (2637, 0.4, 7), (3136, 0.35, 8), (4186, 0.25, 10), (5274, 0.15, 12)):
        mix(out, tone(freq, 0.68, sine, attack=0.002, decay=decay, gain=gain), ching)
    return out


def crash():
    """Metal crunch: a low thump, a dull body and a rattle that dies away."""
    out = silence(0.8)
    mix(out, tone(90, 0.3, sine, attack=0.001, decay=12, gain=1.0, slide=-1.0))
    mix(out, noise(0.6, decay=7, gain=0.8, smooth=0.6))
    for k in range(6):
        mix(out, noise(0.08, decay=40, gain=0.5 - k * 0.06, smooth=0.1), int((0.05 + k * 0.07 + rng.uniform(0, 0.03)) * RATE))
    return out


def pop():
    """A bubbly pop: a sine that jumps up an octave and vanishes."""
    return tone(420, 0.09, sine, attack=0.002, decay=30, slide=1.2)


def tick():
    """Button tick: a very short high click."""
    out = tone(1800, 0.025, square(0.5), attack=0.0005, decay=150, gain=0.5)
    mix(out, noise(0.01, decay=300, gain=0.4))
    return out


def whoosh():
    """Near miss: noise through a sweeping low-pass, swelling and fading."""
    n = int(0.5 * RATE)
    last, out = 0.0, []
    for i in range(n):
        x = i / n
        smooth = 0.97 - 0.5 * math.sin(math.pi * x)  # opens mid-way, closes again
        last = smooth * last + (1 - smooth) * rng.uniform(-1, 1)
        out.append(last * math.sin(math.pi * x) ** 2)
    return out


def horn():
    """Train horn: a detuned three-note chord of saws with a slow swell and release."""
    seconds = 1.3
    n = int(seconds * RATE)
    out = [0.0] * n
    for freq in (311.1, 370.0, 466.2):
        for detune in (0.997, 1.003):
            mix(out, tone(freq * detune, seconds, saw, attack=0.08, decay=0.6, gain=0.2))
    release = int(0.2 * RATE)
    for i in range(n - release, n):
        out[i] *= (n - i) / release
    # A gentle low-pass takes the buzz off the saws.
    last = 0.0
    for i in range(n):
        last = 0.6 * last + 0.4 * out[i]
        out[i] = last
    return out


SOUNDS = {
    'music_main': music,
    'sfx_score': blip,
    'sfx_cash': cash,
    'sfx_crash': crash,
    'sfx_pop': pop,
    'sfx_tick': tick,
    'sfx_whoosh': whoosh,
    'sfx_horn': horn,
}


# Peaks of the files. A crossing on the frame two vehicles crash, over the
# music, adds up to the loudest mix; these leave it about 1 dB under full scale.
MUSIC_PEAK = 0.5
EFFECT_PEAK = 0.6


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, make in SOUNDS.items():
        write(name, make(), peak=MUSIC_PEAK if name == 'music_main' else EFFECT_PEAK)


if __name__ == '__main__':
    main()
