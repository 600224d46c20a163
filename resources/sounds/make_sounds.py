#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The FLOTIX developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Synthesises the game's eleven sound effects as 16-bit mono PCM WAVE files at 22050 Hz.

Plain standard library and a fixed seed, so every run writes the same bytes. Run it from anywhere:
the files land beside this script. The game waits for each sound to end before the computer shoots
again, so the clips are kept short; they are also kept quiet (peak about -6 dBFS) and faded in and
out so that they start and stop without clicks.
"""

import math
import os
import random
import struct
import wave

RATE = 22050
PEAK = 0.5  # about -6 dBFS
HERE = os.path.dirname(os.path.abspath(__file__))

rng = random.Random(1999)


# ---------------------------------------------------------------- building blocks


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def mix_into(target, source, at_seconds=0.0, gain=1.0):
    """Adds source into target from the given time, extending target as needed."""
    start = int(round(at_seconds * RATE))
    end = start + len(source)
    taper = min(len(source), int(0.005 * RATE))  # a part cut off while still sounding would click
    if end > len(target):
        target.extend([0.0] * (end - len(target)))
    for i, s in enumerate(source):
        left = len(source) - i
        target[start + i] += gain * s * (left / taper if left < taper else 1.0)
    return target


def noise(seconds):
    return [rng.uniform(-1.0, 1.0) for _ in range(int(round(seconds * RATE)))]


def lowpass(signal, cutoff_hz):
    """One-pole low-pass filter."""
    a = 1.0 - math.exp(-2.0 * math.pi * cutoff_hz / RATE)
    out, y = [], 0.0
    for x in signal:
        y += a * (x - y)
        out.append(y)
    return out


def lowpass_sweep(signal, cutoff_at):
    """One-pole low-pass filter whose cutoff follows cutoff_at(t)."""
    out, y = [], 0.0
    for i, x in enumerate(signal):
        a = 1.0 - math.exp(-2.0 * math.pi * cutoff_at(i / RATE) / RATE)
        y += a * (x - y)
        out.append(y)
    return out


def highpass(signal, cutoff_hz):
    low = lowpass(signal, cutoff_hz)
    return [x - l for x, l in zip(signal, low)]


def bandpass(signal, low_hz, high_hz):
    return lowpass(highpass(signal, low_hz), high_hz)


def envelope(signal, attack, decay_rate, hold=0.0):
    """Linear attack, optional hold, then exponential decay (decay_rate per second)."""
    out = []
    for i, x in enumerate(signal):
        t = i / RATE
        if t < attack:
            g = t / attack
        elif t < attack + hold:
            g = 1.0
        else:
            g = math.exp(-decay_rate * (t - attack - hold))
        out.append(x * g)
    return out


def tone(freq_at, seconds, partials=((1.0, 1.0),), vibrato=(0.0, 0.0)):
    """A tone of (ratio, amplitude) partials over a fundamental that may glide with time."""
    n = int(round(seconds * RATE))
    vib_rate, vib_depth = vibrato
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        f = freq_at(t) if callable(freq_at) else freq_at
        f *= 1.0 + vib_depth * math.sin(2.0 * math.pi * vib_rate * t)
        phase += 2.0 * math.pi * f / RATE
        out.append(sum(a * math.sin(r * phase) for r, a in partials))
    return out


def struck(freq, seconds, partials, attack=0.002):
    """A struck metal body: inharmonic partials (ratio, amplitude, decay per second)."""
    n = int(round(seconds * RATE))
    phases = [rng.uniform(0.0, 2.0 * math.pi) for _ in partials]
    out = []
    for i in range(n):
        t = i / RATE
        g = min(1.0, t / attack)
        v = 0.0
        for (ratio, amp, decay), ph in zip(partials, phases):
            v += amp * math.exp(-decay * t) * math.sin(2.0 * math.pi * freq * ratio * t + ph)
        out.append(g * v)
    return out


def bubble(freq, seconds=0.08, rise=1.8):
    """A small air bubble: a sine whose pitch rises as it decays."""
    n = int(round(seconds * RATE))
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        f = freq * (1.0 + (rise - 1.0) * t / seconds)
        phase += 2.0 * math.pi * f / RATE
        out.append(math.sin(phase) * math.exp(-t * 5.0 / seconds) * min(1.0, t / 0.003))
    return out


def fades(signal, fade_in=0.005, fade_out=0.03):
    n_in = max(1, int(fade_in * RATE))
    n_out = max(1, int(fade_out * RATE))
    out = list(signal)
    for i in range(min(n_in, len(out))):
        out[i] *= i / n_in
    for i in range(min(n_out, len(out))):
        out[-1 - i] *= i / n_out
    return out


def finish(signal, fade_in=0.005, fade_out=0.03, peak=PEAK, drive=0.0):
    """Removes any DC offset, optionally rounds off the loudest peaks (drive > 0, so that a sharp
    attack does not make the rest of the sound quiet), fades both ends and scales the peak."""
    mean = sum(signal) / len(signal)
    signal = [x - mean for x in signal]
    if drive > 0.0:
        top = max(abs(x) for x in signal) or 1.0
        signal = [math.tanh(drive * x / top) for x in signal]
    signal = fades(signal, fade_in, fade_out)
    top = max(abs(x) for x in signal) or 1.0
    return [x * peak / top for x in signal]


def write(name, signal):
    path = os.path.join(HERE, name)
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(x * 32767))))) for x in signal)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)
    return path


def note(name):
    """Frequency of a note such as 'C5' or 'F#4' (A4 = 440 Hz)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = steps[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semis += 1
        rest = rest[1:]
    return 440.0 * 2.0 ** ((semis + 12 * (int(rest) - 4)) / 12.0)


# ---------------------------------------------------------------- the effects


def start_round():
    """Two strokes of a ship's bell: the battle begins."""
    bell = [(1.0, 1.0, 3.0), (2.0, 0.5, 4.0), (2.76, 0.35, 6.0), (4.1, 0.2, 9.0), (5.4, 0.12, 12.0)]
    out = silence(1.1)
    mix_into(out, struck(note("A5"), 0.8, bell), 0.0)
    mix_into(out, struck(note("A5"), 0.8, bell), 0.3)
    return finish(out, fade_out=0.15)


def explosion(length, crack_hz, body_hz, decay, rumble_hz, rumble_gain, second_blast=None):
    """A noise burst: a bright crack, a darker body that closes down, and a falling rumble."""
    crack = envelope(highpass(noise(0.05), crack_hz), 0.001, 70.0)
    body = lowpass_sweep(noise(length), lambda t: body_hz * math.exp(-3.0 * t) + 90.0)
    body = envelope(body, 0.004, decay)
    rumble = tone(lambda t: rumble_hz * (1.0 - 0.45 * t / length), length)
    rumble = envelope(rumble, 0.01, decay * 0.7)
    out = silence(length)
    mix_into(out, crack, 0.0, 0.6)
    mix_into(out, [x * 4.0 for x in body], 0.0)
    mix_into(out, rumble, 0.0, rumble_gain)
    if second_blast is not None:
        at, gain = second_blast
        echo = envelope(lowpass(noise(length - at), body_hz * 0.5), 0.01, decay * 1.2)
        mix_into(out, [x * 6.0 for x in echo], at, gain)
    return finish(out[: int(length * RATE)], fade_out=0.12, drive=2.0)


def vybuch1():
    return explosion(0.70, 2500.0, 2200.0, 6.0, 55.0, 0.55)


def vybuch2():
    # A sharper, shorter bang with little rumble.
    return explosion(0.55, 1500.0, 4200.0, 9.0, 80.0, 0.3)


def vybuch3():
    # A heavy blast followed by a second, muffled one.
    return explosion(0.80, 3000.0, 1400.0, 5.0, 42.0, 0.8, second_blast=(0.18, 0.7))


def splash():
    """Water thrown up and falling back, with a few droplets."""
    length = 0.65
    wash = bandpass(noise(length), 500.0, 3500.0)
    wash = [x * (min(1.0, t / 0.03) * math.exp(-5.5 * max(0.0, t - 0.03)))
            for x, t in zip(wash, (i / RATE for i in range(len(wash))))]
    out = silence(length)
    mix_into(out, wash, 0.0, 2.5)
    for _ in range(9):
        at = rng.uniform(0.08, 0.5)
        mix_into(out, bubble(rng.uniform(1400.0, 2600.0), 0.03, 1.3), at, rng.uniform(0.08, 0.2))
    return finish(out, fade_out=0.1)


def plop():
    """A stone dropping into water: a deep rising bloop and a couple of bubbles."""
    length = 0.5
    out = silence(length)
    thud = envelope(lowpass(lowpass(noise(0.04), 700.0), 700.0), 0.001, 60.0)
    mix_into(out, thud, 0.0, 2.0)
    mix_into(out, bubble(260.0, 0.14, 3.2), 0.005, 1.0)
    mix_into(out, bubble(520.0, 0.07, 1.9), 0.17, 0.35)
    mix_into(out, bubble(700.0, 0.05, 1.7), 0.27, 0.22)
    mix_into(out, bubble(900.0, 0.04, 1.5), 0.34, 0.12)
    return finish(out[: int(length * RATE)], fade_out=0.08)


def pod_vodnik():
    """The wreck goes down: a falling sonar ping with its echo, and bubbles rising past."""
    length = 1.3

    def ping(freq, seconds):
        return envelope(tone(lambda t: freq * (1.0 - 0.12 * t / seconds), seconds,
                             partials=((1.0, 1.0), (2.0, 0.12))), 0.004, 4.5)

    out = silence(length)
    mix_into(out, ping(1050.0, 0.9), 0.0, 1.0)
    mix_into(out, lowpass(ping(1050.0, 0.6), 1500.0), 0.55, 0.35)
    for _ in range(16):
        at = rng.uniform(0.25, 1.1)
        mix_into(out, bubble(rng.uniform(300.0, 800.0), rng.uniform(0.04, 0.09), 2.0), at,
                 rng.uniform(0.15, 0.35))
    return finish(out[: int(length * RATE)], fade_out=0.25)


def gong():
    """A gong calls the next player to place the fleet."""
    length = 1.5
    partials = [(1.0, 1.0, 2.2), (1.52, 0.6, 2.8), (2.31, 0.45, 3.5), (2.9, 0.3, 4.5), (3.73, 0.2, 6.0),
                (4.61, 0.12, 7.0), (5.98, 0.08, 9.0)]
    body = struck(note("D3"), length, partials, attack=0.012)
    # The shimmer of a gong: the partials beat slowly against a slightly detuned copy.
    shimmer = struck(note("D3") * 1.006, length, partials, attack=0.03)
    hit = envelope(lowpass(lowpass(noise(0.06), 800.0), 800.0), 0.001, 60.0)
    out = silence(length)
    mix_into(out, body, 0.0, 1.0)
    mix_into(out, shimmer, 0.0, 0.5)
    mix_into(out, hit, 0.0, 3.0)
    return finish(out, fade_in=0.003, fade_out=0.35)


def morse():
    """Morse signal "CQ" (calling all stations) while the fleet is generated."""
    unit = 0.045
    code = "-.-. --.-"
    freq = 750.0
    out = silence(0.02)
    t = 0.02
    for symbol in code:
        if symbol == " ":
            t += 2 * unit  # together with the gap after the last element: three units
            continue
        beep_len = unit * (3 if symbol == "-" else 1)
        beep = tone(freq, beep_len, partials=((1.0, 1.0), (3.0, 0.05)))
        beep = fades(beep, 0.004, 0.004)
        mix_into(out, beep, t)
        t += beep_len + unit
    out.extend(silence(max(0.0, t + 0.05 - len(out) / RATE)))
    # A pure tone sounds louder than noise of the same peak.
    return finish(out, fade_out=0.01, peak=0.3)


def brass(freq, seconds, gain=1.0):
    """A soft brass-like note: rich harmonics, a short swell and a gentle release."""
    partials = tuple((n, 1.0 / n ** 1.2) for n in range(1, 9))
    sound = tone(freq, seconds, partials=partials, vibrato=(5.0, 0.003))
    sound = lowpass(sound, 3000.0)
    n = len(sound)
    out = []
    for i, x in enumerate(sound):
        t = i / RATE
        g = min(1.0, t / 0.03) * (0.85 + 0.15 * math.exp(-8.0 * t))
        g *= min(1.0, (n - i) / (0.05 * RATE))
        out.append(gain * x * g)
    return out


def hymnus():
    """A short fanfare for the computer's victory."""
    tune = [("G4", 0.0, 0.18), ("C5", 0.2, 0.18), ("E5", 0.4, 0.18), ("G5", 0.6, 0.38),
            ("E5", 1.0, 0.18), ("G5", 1.2, 1.0)]
    out = silence(2.3)
    for name, at, seconds in tune:
        mix_into(out, brass(note(name), seconds), at)
    # A low root under the last note.
    mix_into(out, brass(note("C4"), 1.0, 0.6), 1.2)
    return finish(out, fade_out=0.2, peak=0.42)


def choir(freq, seconds):
    """A sung "aah": harmonics weighted by the vowel's formants, with vibrato and a slow swell."""
    formants = ((750.0, 1.0, 130.0), (1200.0, 0.6, 150.0), (2600.0, 0.25, 250.0))
    partials = []
    for n in range(1, 16):
        h = freq * n
        if h > 5000.0:
            break
        weight = sum(a * math.exp(-((h - f) / w) ** 2) for f, a, w in formants) + 0.3 / n
        partials.append((n, weight))
    sound = tone(freq, seconds, partials=tuple(partials), vibrato=(5.5, 0.006))
    n = len(sound)
    return [x * min(1.0, i / (0.25 * RATE)) * min(1.0, (n - i) / (0.45 * RATE)) for i, x in enumerate(sound)]


def alelujah():
    """A bright major chord, sung, for a person's victory."""
    out = silence(2.4)
    for name in ("C4", "G4", "C5", "E5", "G5"):
        mix_into(out, choir(note(name), 2.3), 0.0, 1.0)
    # A soft bell on top brightens the start.
    bell = [(1.0, 1.0, 3.0), (2.0, 0.4, 4.0), (3.0, 0.2, 6.0)]
    mix_into(out, struck(note("C6"), 1.2, bell), 0.05, 1.2)
    return finish(out, fade_out=0.3)


SOUNDS = [
    ("StartRound.wav", start_round),
    ("Výbuch1.wav", vybuch1),
    ("Výbuch2.wav", vybuch2),
    ("Výbuch3.wav", vybuch3),
    ("Šplouch.wav", splash),
    ("Žbluňk.wav", plop),
    ("PodVodník.wav", pod_vodnik),
    ("gong.wav", gong),
    ("morse.wav", morse),
    ("hymnus.wav", hymnus),
    ("alelujah.wav", alelujah),
]


def main():
    for index, (name, make) in enumerate(SOUNDS):
        rng.seed(1999 + index)  # each sound its own fixed noise, whatever the others do
        signal = make()
        write(name, signal)
        print(f"{name}: {len(signal) / RATE:.2f} s")


if __name__ == "__main__":
    main()
