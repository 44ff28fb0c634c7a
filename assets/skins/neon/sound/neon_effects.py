"""The Neon Nights cabinet's five sound effects, built with the same synthesis kit as the built-in
sounds but with other voices: an electric-piano and synth-bass palette for a late-night bar.
  reel_stop    a padded thud with a low synth pluck
  coin_clink   a heavy brass token on a glass counter
  count_tick   a soft electric-piano tine
  start_chime  a rising minor-ninth arpeggio on electric piano
  win_fanfare  a synth-brass swell over a walking bass figure"""

import math
import random

from voices import LOUDEST, brass, strike
from wavsynth import (RATE, TAU, adsr, bandpass, decay, fade, fm_tone, length, lowpass, mix, noise,
                      normalize, partial, resonate, shape, silence)


def tine(freq, seconds, tau=0.7, bark=1.0):
    """An electric-piano tine: FM with a bright bark at the strike that mellows as it rings."""
    amp = decay(seconds, tau, 0.002)
    index = [0.4 + 2.2 * bark * math.exp(-i / RATE / 0.05) for i in range(len(amp))]
    out = fm_tone(freq, seconds, 1.0, 1.0, amp, index)
    mix(out, partial(freq * 2.0, seconds, tau * 0.4, 0.15, 0.002))
    return out


def synth_bass(freq, seconds):
    """A round synth-bass pluck whose filter closes quickly."""
    amp = adsr(seconds, 0.004, 0.12, 0.35, min(0.08, seconds * 0.4))
    out = fm_tone(freq, seconds, 1.0, 1.6, amp, [a * a for a in amp])
    return lowpass(out, 900)


def reel_stop():
    """The reel lands on a padded stop: a low thud, a short latch click and a bass pluck."""
    total = 0.22
    body = []
    phase = 0.0
    for i in range(length(total)):
        t = i / RATE
        phase += TAU * (48.0 + 90.0 * math.exp(-t / 0.015)) / RATE
        body.append(min(1.0, t / 0.002) * math.exp(-t / 0.05) * math.sin(phase))
    click = normalize(shape(bandpass(noise(0.015, 41), 1800, 1.4), decay(0.015, 0.0025, 0.0003)),
                      1.0)
    out = silence(total)
    mix(out, body, 0.0, 1.0)
    mix(out, click, 0.0, 0.3)
    mix(out, synth_bass(87.31, 0.18), 0.004, 0.45)
    return normalize(fade(lowpass(out, 4200), 0.0005, 0.03), LOUDEST)


def count_tick():
    """A short, soft tine, over within 45 ms."""
    total = 0.045
    out = tine(1567.98, total, 0.012, 0.6)
    rung = strike(0.002, 51, 0.0005)
    mix(out, resonate(rung, 3100, 0.003, total), 0.0, 0.3)
    return normalize(fade(out, 0.0003, 0.01), 0.5)


def coin_clink():
    """A heavy token drops on a glass counter: low inharmonic modes, three bounces, a glassy ring
    under the first."""
    total = 0.6
    modes = ((1.0, 1.0, 0.22), (1.59, 0.6, 0.16), (2.31, 0.45, 0.11), (3.07, 0.3, 0.07))
    base = 1320.0
    bounces = ((0.0, 1.0), (0.095, 0.45), (0.158, 0.2), (0.196, 0.08))
    rng = random.Random(17)
    out = silence(total)
    for k, (at, gain) in enumerate(bounces):
        remaining = total - at
        hit = silence(remaining)
        for ratio, amp, tau in modes:
            amp *= 0.7 + 0.3 * rng.random()
            mix(hit, partial(base * ratio, remaining, tau * (1.0 if k == 0 else 0.6), amp, 0.0005,
                             rng.random() * TAU))
        mix(hit, normalize(bandpass(strike(0.005, 60 + k, 0.001), 4200, 1.0), 1.0), 0.0, 0.35)
        mix(out, hit, at, gain)
    mix(out, partial(3520.0, 0.4, 0.12, 0.12, 0.001))
    return normalize(fade(lowpass(out, 8000), 0.0003, 0.05), 0.6)


def start_chime():
    """The signs flicker on: A minor ninth climbing on electric piano, the top note ringing."""
    total = 1.7
    out = silence(total)
    notes = ((220.0, 0.0, 0.7), (329.63, 0.08, 0.7), (392.0, 0.16, 0.75), (523.25, 0.24, 0.8),
             (493.88, 0.32, 0.9))
    for freq, at, gain in notes:
        mix(out, tine(freq, total - at, 0.8), at, gain)
    mix(out, synth_bass(110.0, 0.9), 0.0, 0.5)
    return normalize(fade(lowpass(out, 7000), 0.001, 0.3), 0.6)


def win_fanfare():
    """A bluesy synth-brass hit: a pickup of three, then a held dominant ninth swelling, with the
    bass walking up under it."""
    total = 1.5
    out = silence(total)
    step = 0.1
    for k, freq in enumerate((293.66, 349.23, 440.0)):
        mix(out, brass(freq, step * 1.2, 0.9), k * step, 0.75)
    held = 3 * step
    hold = 1.2 - held
    for freq, gain in ((587.33, 1.0), (523.25, 0.55), (440.0, 0.5), (369.99, 0.45)):
        mix(out, brass(freq, hold, 0.9), held, gain)
    for k, freq in enumerate((73.42, 92.5, 110.0, 146.83)):
        mix(out, synth_bass(freq, 0.2), held + k * 0.2, 0.55)
    for k, freq in enumerate((1174.66, 1479.98)):
        mix(out, tine(freq, total - held - k * 0.1, 0.3), held + 0.05 + k * 0.1, 0.12)
    return normalize(fade(out[: length(total)], 0.001, 0.2), LOUDEST)
