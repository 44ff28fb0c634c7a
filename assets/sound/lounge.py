"""The arranger for the lounge tracks: chord symbols, voice-led electric piano voicings, bass
lines, brush drum patterns and melodies, laid out bar by bar from a lead sheet into MIDI tracks.

A tune is a lead sheet: sections of bars, each bar a chord string ("Gm7 C7" splits the bar
evenly) and a melody string of "pitch:beats" tokens ("r" is a rest, "Bb4:.5" an eighth)."""

import math
import random
from fractions import Fraction

from smf import DIVISION, Track

NOTE_CLASSES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

# Chord tones above the root.
QUALITIES = {
    "maj7": (0, 4, 7, 11), "maj9": (0, 4, 7, 11, 14), "6": (0, 4, 7, 9), "69": (0, 4, 7, 9, 14),
    "m7": (0, 3, 7, 10), "m9": (0, 3, 7, 10, 14), "m6": (0, 3, 7, 9), "7": (0, 4, 7, 10),
    "9": (0, 4, 7, 10, 14), "13": (0, 4, 7, 10, 21), "7b9": (0, 4, 7, 10, 13),
    "m7b5": (0, 3, 6, 10), "dim7": (0, 3, 6, 9),
}

# Rootless four-note voicings, as a jazz pianist plays them over a bass player's roots.
VOICINGS = {
    "maj7": (4, 7, 11, 14), "maj9": (4, 7, 11, 14), "6": (4, 7, 9, 14), "69": (4, 7, 9, 14),
    "m7": (3, 7, 10, 14), "m9": (3, 7, 10, 14), "m6": (3, 7, 9, 14), "7": (4, 9, 10, 14),
    "9": (4, 7, 10, 14), "13": (4, 9, 10, 14), "7b9": (4, 7, 10, 13), "m7b5": (3, 6, 10, 12),
    "dim7": (0, 3, 6, 9),
}

# General MIDI programs and the brush kit's keys.
ELECTRIC_PIANO, VIBRAPHONE, ACOUSTIC_BASS, BRUSH_KIT = 4, 11, 32, 40
KICK, SIDE_STICK, BRUSH_TAP, BRUSH_SLAP, BRUSH_SWIRL = 36, 37, 38, 39, 40
HAT_PEDAL, RIDE, SHAKER = 44, 51, 70
# Drum velocities are written as a drummer would think of them; the brush kit's samples are
# quiet, so they are lifted by this much to sit with the other parts.
BRUSH_LIFT = 1.8

# Channels: the vibraphone (lead or guide tones), piano comping, piano lead, bass, drums.
VIBES, COMP, PIANO, BASS, DRUMS = 0, 1, 2, 3, 9


def pitch(name):
    """'Bb4' -> 70 (middle C is C4 = 60)."""
    letter, rest = name[0], name[1:]
    value = NOTE_CLASSES[letter]
    while rest and rest[0] in "#b":
        value += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return value + 12 * (int(rest) + 1)


class Chord:
    def __init__(self, symbol):
        root = symbol[0]
        rest = symbol[1:]
        if rest[:1] in ("#", "b"):
            root, rest = root + rest[0], rest[1:]
        self.symbol = symbol
        self.root = pitch(root + "0") % 12
        self.quality = rest
        if rest not in QUALITIES:
            raise ValueError(f"unknown chord {symbol}")
        self.tones = QUALITIES[rest]

    def classes(self, intervals):
        return [(self.root + i) % 12 for i in intervals]

    def guide_tones(self):
        """The third and the seventh (or sixth): the two notes that say what the chord is."""
        third = self.tones[1]
        seventh = self.tones[3]
        return self.classes((third, seventh))

    def fifth(self):
        return (self.root + self.tones[2]) % 12


def nearest(pitch_class, target, low, high):
    """The note of `pitch_class` nearest to `target` within [low, high]."""
    candidates = [n for n in range(low, high + 1) if n % 12 == pitch_class]
    return min(candidates, key=lambda n: (abs(n - target), n))


class Bar:
    def __init__(self, start, beats, chords, melody, lead, section, index_in_section, flags):
        self.start = start  # in beats from the start of the piece
        self.beats = beats
        self.chords = chords  # [(beat in bar, beats, Chord)]
        self.melody = melody  # [(beat in bar, beats, key)]
        self.lead = lead  # "vibes", "piano" or None
        self.section = section
        self.index = index_in_section
        self.flags = flags  # set of "intro", "final", "phrase_end"


def parse_chords(text, beats):
    symbols = text.split()
    each = Fraction(beats, len(symbols))
    return [(each * i, each, Chord(s)) for i, s in enumerate(symbols)]


def parse_melody(text, beats):
    notes = []
    at = Fraction(0)
    for token in text.split():
        name, length = token.split(":")
        length = Fraction(length) if not length.startswith(".") else Fraction("0" + length)
        if name != "r":
            notes.append((at, length, pitch(name)))
        at += length
    if at != beats:
        raise ValueError(f"melody bar '{text}' lasts {at} beats, not {beats}")
    return notes


class Arranger:
    """Lays a lead sheet out in time and writes every part of it."""

    def __init__(self, tune, seed):
        self.tune = tune
        self.meter = tune["meter"]
        self.swing = tune["style"] in ("swing", "waltz")
        self.rng = random.Random(seed)
        self.bars = []
        at = Fraction(0)
        for section_name, lead in tune["form"]:
            section = tune["sections"][section_name]
            count = len(section["chords"])
            for i in range(count):
                flags = set(section.get("flags", ()))
                if (i + 1) % 4 == 0 or i == count - 1:
                    flags.add("phrase_end")
                if section.get("final") and i == count - 1:
                    flags.add("final")
                melody = section["melody"][i] if "melody" in section else f"r:{self.meter}"
                self.bars.append(Bar(at, self.meter, parse_chords(section["chords"][i], self.meter),
                                     parse_melody(melody, self.meter), lead, section_name, i,
                                     flags))
                at += self.meter
        self.length_beats = at

    # --- time ---------------------------------------------------------------------------------

    def feel(self, beat):
        """Swung eighths: an off-beat eighth lands two thirds of the way through the beat."""
        if not self.swing:
            return beat
        whole = Fraction(math.floor(beat))
        part = beat - whole
        if part <= Fraction(1, 2):
            return whole + part * Fraction(4, 3)
        return whole + Fraction(2, 3) + (part - Fraction(1, 2)) * Fraction(2, 3)

    def tick(self, beat, jitter=0):
        wobble = self.rng.randint(-jitter, jitter) if jitter else 0
        return int(round(float(beat) * DIVISION)) + wobble

    def human(self, velocity, spread=5):
        return velocity + self.rng.randint(-spread, spread)

    # --- parts --------------------------------------------------------------------------------

    def lead_part(self, track, who, channel):
        for bar in self.bars:
            if bar.lead != who:
                continue
            for at, length, key in bar.melody:
                start = self.feel(at)
                end = self.feel(at + length)
                accent = 6 if at == int(at) and int(at) % 2 == 0 else 0
                velocity = self.human(self.tune["lead_velocity"] + accent, 4)
                duration = (end - start) * Fraction(19, 20)
                if "final" in bar.flags and at + length == bar.beats:
                    duration = Fraction(self.tune["final_hold"])
                track.note(self.tick(bar.start + start, 6), self.tick(duration), channel, key,
                           velocity)

    def guide_part(self, track, channel):
        """Long guide tones on the vibraphone under a piano melody."""
        previous = 67
        for bar in self.bars:
            if bar.lead != "piano":
                continue
            for at, length, chord in bar.chords:
                key = min((nearest(pc, previous, 60, 76) for pc in chord.guide_tones()),
                          key=lambda note: abs(note - previous))
                previous = key
                track.note(self.tick(bar.start + at, 4), self.tick(length * Fraction(9, 10)),
                           channel, key, self.human(self.tune["guide_velocity"], 3))

    def voicing(self, chord, previous, low, high):
        """The inversion of the chord's rootless voicing that moves least from `previous`."""
        classes = chord.classes(VOICINGS[chord.quality])
        best = None
        for bottom in range(low, high + 1):
            if bottom % 12 not in classes:
                continue
            ordered = sorted(classes, key=lambda pc: (pc - bottom) % 12)
            notes = [bottom + (pc - bottom) % 12 for pc in ordered]
            if previous:
                cost = sum(abs(a - b) for a, b in zip(sorted(notes), previous))
            else:
                cost = abs(notes[0] - (low + high) // 2)
            if best is None or cost < best[0]:
                best = (cost, sorted(notes))
        return best[1]

    def comp_part(self, track, channel):
        previous = None
        patterns = self.tune["comp_patterns"]
        for number, bar in enumerate(self.bars):
            low, high = (48, 56) if bar.lead == "piano" else (50, 57)
            for at, length, chord in bar.chords:
                notes = self.voicing(chord, previous, low, high)
                previous = notes
                if "final" in bar.flags:
                    hits = [(Fraction(0), Fraction(self.tune["final_hold"]))]
                elif self.tune["style"] == "bossa":
                    hits = [(h, d) for h, d in patterns[bar.index % 2] if at <= h < at + length]
                else:
                    hits = self.rng.choice(patterns[str(length)])
                    hits = [(at + Fraction(h), d) for h, d in hits]
                for hit, duration in hits:
                    if number == 0 and hit < 0:
                        continue
                    start = bar.start + self.feel(hit)
                    velocity = self.human(self.tune["comp_velocity"], 4)
                    roll = 0
                    for key in notes:
                        track.note(self.tick(start) + roll, self.tick(Fraction(duration)), channel,
                                   key, velocity)
                        roll += self.tune.get("roll", 4)

    def bass_part(self, track, channel):
        style = self.tune["style"]
        previous = 40
        flat = [(bar, at, length, chord) for bar in self.bars for at, length, chord in bar.chords]
        for i, (bar, at, length, chord) in enumerate(flat):
            following = flat[i + 1][3] if i + 1 < len(flat) else chord
            start = bar.start + at
            root = nearest(chord.root, previous, 31, 50)
            if "final" in bar.flags:
                hold = Fraction(self.tune["final_hold"])
                line = [(Fraction(0), hold, nearest(chord.root, 36, 28, 43))]
            elif style == "bossa":
                line = self.bossa_bass(chord, root, length)
            elif style == "ballad" or ("intro" in bar.flags and style != "swing"):
                line = self.two_feel(chord, following, root, length)
            else:
                line = self.walk(chord, following, root, length)
            for offset, duration, key in line:
                accent = 8 if offset == 0 else 0
                track.note(self.tick(start + offset, 4), self.tick(duration), channel, key,
                           self.human(self.tune["bass_velocity"] + accent, 4))
                previous = key

    def approach(self, target_root, current):
        """A note leading into the next root: a half step away, or its fifth."""
        target = nearest(target_root, current, 31, 50)
        if self.rng.random() < 0.7:
            return target + self.rng.choice((-1, 1, 1))
        return nearest((target_root + 7) % 12, target, 31, 52)

    @staticmethod
    def bossa_bass(chord, root, beats):
        """The bossa bass: root on one, the fifth on the and of two, tied over to three."""
        if beats != 4:
            return [(Fraction(0), Fraction(7, 5), root), (Fraction(3, 2), Fraction(2, 5), root)]
        # The fifth above, unless that climbs out of the bass's register.
        fifth = nearest(chord.fifth(), root + 7 if root <= 43 else root - 5, 31, 50)
        return [(Fraction(0), Fraction(7, 5), root), (Fraction(3, 2), Fraction(2, 5), fifth),
                (Fraction(2), Fraction(9, 5), fifth)]

    def walk(self, chord, following, root, beats):
        """A walking line: the root on the downbeat, chord tones in between, and a half step
        into the next chord's root on the last beat."""
        steps = [root]
        tones = [nearest((chord.root + t) % 12, root + 4, root - 5, root + 12)
                 for t in chord.tones[1:3]]
        for beat in range(1, int(beats)):
            if beat == int(beats) - 1:
                steps.append(self.approach(following.root, steps[-1]))
            else:
                steps.append(self.rng.choice(tones + [root + 12 if root + 12 <= 50 else root]))
        return [(Fraction(b), Fraction(9, 10), k) for b, k in enumerate(steps)]

    def two_feel(self, chord, following, root, beats):
        """Roots and fifths in long notes, for ballads and quiet introductions."""
        if beats == 3:
            return [(Fraction(0), Fraction(19, 10), root),
                    (Fraction(2), Fraction(9, 10), nearest(chord.fifth(), root + 7, 31, 52))]
        if beats == 2:
            return [(Fraction(0), Fraction(19, 10), root)]
        if self.rng.random() < 0.6:
            second = nearest(chord.fifth(), root, 31, 52)
        else:
            second = self.approach(following.root, root)
        return [(Fraction(0), Fraction(19, 10), root), (Fraction(2), Fraction(19, 10), second)]

    def drum_part(self, track, channel):
        for bar in self.bars:
            base = bar.start
            if "final" in bar.flags:
                track.note(self.tick(base), DIVISION, channel, RIDE, 44 * BRUSH_LIFT)
                track.note(self.tick(base), DIVISION, channel, BRUSH_SWIRL, 36 * BRUSH_LIFT)
                continue
            drums = self.tune["drums"]
            patterns = drums["intro"] if "intro" in bar.flags else drums["groove"]
            hits = list(patterns[bar.index % len(patterns)])
            if "phrase_end" in bar.flags and "intro" not in bar.flags and "fill" in drums:
                first = min(at for at, _, _ in drums["fill"])
                hits = [h for h in hits if h[0] < first or h[1] not in (BRUSH_TAP, SIDE_STICK)]
                hits += drums["fill"]
            for at, key, velocity in hits:
                at = Fraction(at)
                track.note(self.tick(base + at, 5), DIVISION // 4, channel, key,
                           self.human(velocity * BRUSH_LIFT, 4))

    # --- the whole piece ----------------------------------------------------------------------

    def tempo_track(self):
        track = Track(self.tune["title"])
        track.time_signature(0, self.meter)
        bpm = self.tune["bpm"]
        track.tempo(0, bpm)
        # A ritardando over the last two bars into the held final chord.
        slow_from = self.length_beats - 2 * self.meter
        steps = 2 * self.meter
        for i in range(steps):
            track.tempo(self.tick(slow_from + i), bpm * (1.0 - 0.35 * (i + 1) / steps))
        return track

    def seconds(self, end_tick):
        bpm = self.tune["bpm"]
        slow_from = self.tick(self.length_beats - 2 * self.meter)
        total = slow_from / DIVISION * 60.0 / bpm
        steps = 2 * self.meter
        for i in range(steps):
            total += 60.0 / (bpm * (1.0 - 0.35 * (i + 1) / steps))
        total += (end_tick - self.tick(self.length_beats)) / DIVISION * 60.0 / (bpm * 0.65)
        return total

    def tracks(self):
        setup = [
            (VIBES, "Vibraphone", VIBRAPHONE, 96, 72, 70, 10),
            (COMP, "Piano comping", ELECTRIC_PIANO, 92, 48, 60, 30),
            (PIANO, "Piano lead", ELECTRIC_PIANO, 100, 60, 55, 30),
            (BASS, "Bass", ACOUSTIC_BASS, 100, 64, 30, 0),
            (DRUMS, "Brushes", BRUSH_KIT, 118, 64, 45, 0),
        ]
        tracks = [self.tempo_track()]
        parts = {}
        for channel, name, program, volume, pan, reverb, chorus in setup:
            track = Track(name)
            # A tune may re-voice a part: {channel: General MIDI program}.
            track.program(0, channel, self.tune.get("programs", {}).get(channel, program))
            track.control(0, channel, 7, volume * self.tune.get("level", 100) // 100)
            track.control(0, channel, 10, pan)
            track.control(0, channel, 91, reverb)
            track.control(0, channel, 93, chorus)
            parts[channel] = track
            tracks.append(track)
        self.lead_part(parts[VIBES], "vibes", VIBES)
        self.guide_part(parts[VIBES], VIBES)
        self.lead_part(parts[PIANO], "piano", PIANO)
        self.comp_part(parts[COMP], COMP)
        self.bass_part(parts[BASS], BASS)
        self.drum_part(parts[DRUMS], DRUMS)
        # The last notes ring on for a moment before the track ends.
        end_tick = max(t.last_tick() for t in tracks) + DIVISION
        return tracks, end_tick
