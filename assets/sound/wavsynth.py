"""Small sound-synthesis kit for the game's effects: oscillators, envelopes, noise, filters and a
16-bit PCM WAV writer. Everything works on plain lists of floats at RATE samples a second, which
is quick enough for effects that last a second or two."""

import math
import random
import struct
import wave

RATE = 44100
TAU = 2.0 * math.pi


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def length(seconds):
    return int(round(seconds * RATE))


def mix(into, sound, at=0.0, gain=1.0):
    """Adds `sound` into `into` starting at `at` seconds, growing `into` if needed."""
    start = length(at)
    end = start + len(sound)
    if end > len(into):
        into.extend([0.0] * (end - len(into)))
    for i, value in enumerate(sound):
        into[start + i] += gain * value
    return into


def decay(seconds, tau, attack=0.001):
    """An envelope that rises linearly over `attack` and falls exponentially with time constant
    `tau`."""
    n = length(seconds)
    a = max(1, length(attack))
    out = []
    for i in range(n):
        t = i / RATE
        rise = min(1.0, (i + 1) / a)
        out.append(rise * math.exp(-max(0.0, t - attack) / tau))
    return out


def partial(freq, seconds, tau, amp=1.0, attack=0.001, phase=0.0, vibrato=(0.0, 0.0)):
    """A decaying sine partial, the building block of struck and plucked sounds."""
    env = decay(seconds, tau, attack)
    rate_hz, depth = vibrato
    out = []
    ph = phase
    for i, e in enumerate(env):
        f = freq * (1.0 + depth * math.sin(TAU * rate_hz * i / RATE)) if depth else freq
        ph += TAU * f / RATE
        out.append(amp * e * math.sin(ph))
    return out


def fm_tone(freq, seconds, ratio, index, amp_env, index_env=None, detune=0.0):
    """Two-operator FM: a sine carrier at `freq` whose phase is moved by a sine at
    `freq * ratio`. The index follows `index_env` (or the amplitude envelope), which brightens
    the tone as it gets louder, as brass and struck metal do."""
    n = min(length(seconds), len(amp_env))
    index_env = index_env or amp_env
    out = []
    pc = pm = 0.0
    fc = freq * (1.0 + detune)
    fm = freq * ratio
    for i in range(n):
        pm += TAU * fm / RATE
        pc += TAU * fc / RATE
        out.append(amp_env[i] * math.sin(pc + index * index_env[i] * math.sin(pm)))
    return out


def adsr(seconds, attack, decay_s, sustain, release):
    """Attack-decay-sustain-release over `seconds`, the release inside that time."""
    n = length(seconds)
    out = []
    rel_start = seconds - release
    for i in range(n):
        t = i / RATE
        if t < attack:
            v = t / attack
        elif t < attack + decay_s:
            v = 1.0 - (1.0 - sustain) * (t - attack) / decay_s
        else:
            v = sustain
        if t > rel_start:
            v *= max(0.0, 1.0 - (t - rel_start) / release)
        out.append(v)
    return out


def noise(seconds, seed):
    rng = random.Random(seed)
    return [rng.uniform(-1.0, 1.0) for _ in range(length(seconds))]


def shape(sound, env):
    return [s * e for s, e in zip(sound, env)]


def lowpass(sound, cutoff):
    """One-pole low-pass: softens clicks and takes the glare off the top."""
    a = math.exp(-TAU * cutoff / RATE)
    out = []
    y = 0.0
    for x in sound:
        y = (1.0 - a) * x + a * y
        out.append(y)
    return out


def highpass(sound, cutoff):
    low = lowpass(sound, cutoff)
    return [x - l for x, l in zip(sound, low)]


def bandpass(sound, centre, q):
    """RBJ band-pass biquad (constant peak gain)."""
    w = TAU * centre / RATE
    alpha = math.sin(w) / (2.0 * q)
    b0, b1, b2 = alpha, 0.0, -alpha
    a0, a1, a2 = 1.0 + alpha, -2.0 * math.cos(w), 1.0 - alpha
    b0, b1, b2, a1, a2 = b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0
    out = []
    x1 = x2 = y1 = y2 = 0.0
    for x in sound:
        y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, x, y1, y
        out.append(y)
    return out


def resonate(excitation, freq, tau, seconds):
    """A damped resonator (two-pole) rung by `excitation`: the body of a struck object."""
    r = math.exp(-1.0 / (tau * RATE))
    c = 2.0 * r * math.cos(TAU * freq / RATE)
    n = length(seconds)
    out = []
    y1 = y2 = 0.0
    for i in range(n):
        x = excitation[i] if i < len(excitation) else 0.0
        y = x + c * y1 - r * r * y2
        y2, y1 = y1, y
        out.append(y)
    peak = max(abs(v) for v in out) or 1.0
    return [v / peak for v in out]


def fade(sound, fade_in=0.001, fade_out=0.01):
    n = len(sound)
    a = max(1, length(fade_in))
    b = max(1, length(fade_out))
    out = list(sound)
    for i in range(min(a, n)):
        out[i] *= i / a
    for i in range(min(b, n)):
        out[n - 1 - i] *= i / b
    return out


def normalize(sound, peak):
    top = max(abs(v) for v in sound) or 1.0
    return [v * peak / top for v in sound]


def write_wav(path, sound):
    """16-bit mono PCM at RATE, with a little triangular dither."""
    rng = random.Random(7)
    frames = bytearray()
    for v in sound:
        d = (rng.random() - rng.random()) / 32768.0
        s = int(round(max(-1.0, min(1.0, v + d)) * 32767.0))
        frames += struct.pack("<h", s)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(bytes(frames))
