"""Instruments the skins' sound effects share, built on wavsynth."""

from wavsynth import adsr, decay, fm_tone, lowpass, mix, noise, shape

# The effects play over the music, whose peaks reach about a third of full scale; together they
# must stay below it.
LOUDEST = 0.65


def strike(seconds, seed, tau):
    """A very short noise burst: what rings a resonator like a hammer or a pawl would."""
    return shape(noise(seconds, seed), decay(seconds, tau, 0.0001))


def brass(freq, seconds, strength=1.0):
    """A soft brass voice from two slightly detuned FM pairs; it brightens as it swells."""
    amp = adsr(seconds, 0.03, 0.12, 0.75, min(0.25, seconds * 0.4))
    brightness = [a ** 1.5 for a in amp]
    out = fm_tone(freq, seconds, 1.0, 2.4 * strength, amp, brightness)
    mix(out, fm_tone(freq, seconds, 1.0, 2.0 * strength, amp, brightness, detune=0.003), 0.0, 0.7)
    return lowpass(out, 5000)

