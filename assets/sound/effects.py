"""The built-in cabinet's five sound effects, by the names the build asks for them:
  reel_stop    the reel-stop thunk         count_tick   the count-up tick
  coin_clink   the coin clink              start_chime  the start-up chime
  win_fanfare  the win fanfare"""

import math
import random

from voices import LOUDEST, brass, strike
from wavsynth import (RATE, TAU, bandpass, decay, fade, highpass, length, lowpass, mix, noise,
                      normalize, partial, resonate, shape, silence)


def reel_stop():
    """The reel drops onto its stop: a low thump whose pitch sinks as the drum settles, the click
    of the latch, the ring of the steel around it, and the pawl catching a second time."""
    total = 0.20
    body = []
    phase = 0.0
    for i in range(length(total)):
        t = i / RATE
        phase += TAU * (62.0 + 110.0 * math.exp(-t / 0.012)) / RATE
        body.append(min(1.0, t / 0.0015) * math.exp(-t / 0.045) * math.sin(phase))
    click = normalize(shape(bandpass(noise(0.02, 11), 2600, 1.2), decay(0.02, 0.003, 0.0003)), 1.0)
    rung = strike(0.004, 12, 0.001)
    metal = silence(total)
    for freq, tau, gain in ((430, 0.030, 0.5), (1150, 0.018, 0.35), (1930, 0.011, 0.25)):
        mix(metal, resonate(rung, freq, tau, total), 0.0, gain)
    out = silence(total)
    mix(out, body, 0.0, 1.0)
    mix(out, click, 0.0, 0.45)
    mix(out, metal, 0.0, 0.35)
    mix(out, click, 0.028, 0.18)
    mix(out, metal[: length(0.1)], 0.028, 0.12)
    return normalize(fade(lowpass(out, 6000), 0.0005, 0.03), LOUDEST)


def count_tick():
    """A dry little tick of a wooden-bodied counter wheel, over within 45 ms so that it never
    runs into the next one at the 75 ms count-up steps."""
    total = 0.045
    rung = strike(0.003, 21, 0.0006)
    out = silence(total)
    for freq, tau, gain in ((1750, 0.007, 1.0), (2930, 0.0045, 0.6), (4400, 0.003, 0.35),
                            (620, 0.009, 0.4)):
        mix(out, resonate(rung, freq, tau, total), 0.0, gain)
    return normalize(fade(lowpass(out, 7000), 0.0003, 0.008), 0.5)


def coin_clink():
    """A coin drops into the tray and settles: each bounce rings the same inharmonic modes of
    the coin, quicker and softer every time, with a low knock of the tray under the first."""
    total = 0.65
    modes = ((1.0, 1.0, 0.30), (1.47, 0.7, 0.22), (2.09, 0.55, 0.16), (2.78, 0.4, 0.11),
             (3.52, 0.28, 0.08), (4.41, 0.18, 0.05))
    base = 2480.0
    bounces = ((0.0, 1.0), (0.072, 0.5), (0.121, 0.28), (0.152, 0.14), (0.171, 0.07))
    rng = random.Random(5)
    out = silence(total)
    for k, (at, gain) in enumerate(bounces):
        remaining = total - at
        hit = silence(remaining)
        for ratio, amp, tau in modes:
            amp *= 0.6 + 0.4 * rng.random()
            tau *= 1.0 if k == 0 else 0.7
            mix(hit, partial(base * ratio, remaining, tau, amp, 0.0005, rng.random() * TAU))
            # A slightly different twin of each mode makes the shimmer of a real coin.
            mix(hit, partial(base * ratio * 1.0015 + 2.5, remaining, tau, 0.4 * amp, 0.0005,
                             rng.random() * TAU))
        click = normalize(highpass(strike(0.006, 30 + k, 0.0012), 3000), 1.0)
        mix(hit, click, 0.0, 0.5)
        mix(out, hit, at, gain)
    mix(out, partial(190.0, 0.08, 0.018, 0.9, 0.001))
    return normalize(fade(lowpass(out, 9000), 0.0003, 0.05), 0.62)


def mallet(freq, seconds, tau=0.55):
    """A vibraphone-like bar: the fundamental with the bar's quickly fading upper modes, the soft
    knock of the mallet and the slow tremolo of the motor."""
    tone = partial(freq, seconds, tau, 1.0, 0.002)
    mix(tone, partial(freq * 3.93, seconds, 0.09, 0.3, 0.001))
    mix(tone, partial(freq * 9.8, seconds, 0.02, 0.08, 0.0005))
    mix(tone, normalize(shape(bandpass(noise(0.01, int(freq)), 2500, 1.0),
                              decay(0.01, 0.002, 0.0002)), 1.0), 0.0, 0.06)
    return [v * (1.0 - 0.18 * (0.5 - 0.5 * math.cos(TAU * 5.2 * i / RATE)))
            for i, v in enumerate(tone)]


def start_chime():
    """The cabinet comes alive: a rising C major arpeggio on the bars, the top note left to
    ring."""
    total = 1.6
    out = silence(total)
    notes = ((523.25, 0.00, 0.8), (659.26, 0.09, 0.8), (783.99, 0.18, 0.85), (1046.5, 0.27, 1.0))
    for freq, at, gain in notes:
        mix(out, mallet(freq, total - at, 0.6 if freq > 1000 else 0.45), at, gain)
    return normalize(fade(lowpass(out, 8000), 0.001, 0.25), 0.6)

def win_fanfare():
    """A short fanfare: a triplet pickup into a held C major chord with the fifth on top, and a
    sparkle of bars above it."""
    total = 1.5
    out = silence(total)
    step = 0.11
    for k, freq in enumerate((392.0, 523.25, 659.26)):
        mix(out, brass(freq, step * 1.3, 0.8), k * step, 0.8)
    held = 3 * step
    hold = 1.25 - held
    mix(out, brass(783.99, hold), held, 1.0)
    mix(out, brass(659.26, hold, 0.8), held, 0.5)
    mix(out, brass(523.25, hold, 0.8), held, 0.5)
    mix(out, brass(261.63, hold, 0.6), held, 0.35)
    for k, freq in enumerate((1046.5, 1318.5, 1568.0)):
        mix(out, mallet(freq, total - held - 0.02 - k * 0.07, 0.35), held + 0.02 + k * 0.07, 0.12)
    return normalize(fade(out[: length(total)], 0.001, 0.2), LOUDEST)
