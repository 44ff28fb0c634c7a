"""The built-in cabinet's lounge tracks: lead sheets in the order of their file numbers, with the
feel each is played in. Melodies are "pitch:beats" tokens, one string a bar; chords split a bar
evenly."""

from feels import (BALLAD_COMP, BALLAD_DRUMS, BOSSA_COMP, BOSSA_DRUMS, SWING_COMP, SWING_DRUMS,
                   WALTZ_COMP, WALTZ_DRUMS)

# Track n is arranged with the random seed FIRST_SEED + n.
FIRST_SEED = 1000

# --- 0: a medium swing in F, AABA ----------------------------------------------------------

A_SWING = ["Fmaj7", "Dm7", "Gm7", "C7", "Am7 D7", "Gm7 C7", "Fmaj7 D7", "Gm7 C7"]
A_SWING_TUNE = [
    "r:1 A4:.5 C5:.5 E5:1.5 D5:.5", "C5:1 A4:1 F4:1 r:1", "r:.5 Bb4:.5 D5:.5 F5:.5 E5:1 D5:1",
    "C5:2 Bb4:.5 A4:.5 G4:1", "A4:1.5 C5:.5 F#5:1 E5:1", "D5:1.5 Bb4:.5 A4:1 G4:1",
    "F4:2 r:1 F#4:1", "G4:.5 A4:.5 Bb4:.5 D5:.5 C5:1 r:1",
]

VELVET_ROOM = {
    "title": "Velvet Room", "bpm": 116, "meter": 4, "style": "swing",
    "lead_velocity": 80, "comp_velocity": 50, "bass_velocity": 76, "guide_velocity": 46,
    "final_hold": 6, "comp_patterns": SWING_COMP, "drums": SWING_DRUMS,
    "sections": {
        "intro": {"chords": ["Gm7 C7", "Am7 D7", "Gm7 C7", "Gm7 C7"], "flags": ["intro"]},
        "A1": {"chords": A_SWING, "melody": A_SWING_TUNE},
        "A2": {"chords": A_SWING[:6] + ["Fmaj7", "Cm7 F7"],
               "melody": A_SWING_TUNE[:6] + ["F4:3 r:1", "r:.5 Eb5:.5 D5:.5 C5:.5 A4:2"]},
        "B": {"chords": ["Bbmaj7", "Eb9", "Am7", "D7b9", "Gm7", "C7", "Am7 D7", "Gm7 C7"],
              "melody": ["D5:1.5 F5:.5 A5:2", "G5:1 F5:1 Db5:2", "C5:1.5 E5:.5 G5:2",
                         "F#5:1 Eb5:1 C5:1 A4:1", "Bb4:1.5 D5:.5 F5:2", "E5:1 D5:1 Bb4:1 G4:1",
                         "A4:1 C5:1 D5:1 F#5:1", "G5:1.5 F5:.5 E5:1 C5:1"]},
        "tag": {"chords": ["Gm7 C7", "F69"], "melody": ["Bb4:1 A4:1 G4:1 E4:1", "F4:4"],
                "final": True},
    },
    "form": [("intro", None), ("A1", "vibes"), ("A2", "vibes"), ("B", "vibes"), ("A1", "vibes"),
             ("A1", "piano"), ("A2", "piano"), ("B", "piano"), ("A1", "piano"), ("tag", "vibes")],
}

# --- 1: a bossa nova in C, AB -------------------------------------------------------------

A_BOSSA = ["Cmaj7", "Cmaj7", "D9", "D9", "Dm7", "G7", "Cmaj7", "Gm7 C7",
           "Fmaj7", "Fm6", "Em7", "A7b9", "Dm7", "G7", "Cmaj7", "Dm7 G7"]
A_BOSSA_TUNE = [
    "r:.5 G4:.5 B4:.5 D5:1 E5:1.5", "E5:3 r:1", "r:.5 E5:.5 F#5:1 E5:.5 D5:.5 C5:1", "A4:3 r:1",
    "r:.5 A4:.5 C5:1 F5:1.5 E5:.5", "D5:2 B4:1 r:1", "C5:.5 D5:.5 E5:1 G5:2", "F5:1.5 E5:.5 Bb4:2",
    "A4:1.5 C5:.5 E5:2", "D5:1 C5:1 Ab4:2", "G4:1.5 B4:.5 D5:2", "C#5:1 Bb4:1 G4:1 E4:1",
    "F4:.5 A4:.5 C5:1 E5:2", "D5:1 F5:1 B4:2", "C5:4", "r:2 D5:.5 E5:.5 F5:1",
]

COASTAL_LIGHTS = {
    "title": "Coastal Lights", "bpm": 132, "meter": 4, "style": "bossa",
    "lead_velocity": 78, "comp_velocity": 48, "bass_velocity": 74, "guide_velocity": 44,
    "final_hold": 6, "comp_patterns": BOSSA_COMP, "drums": BOSSA_DRUMS, "roll": 0,
    "sections": {
        "intro": {"chords": ["Cmaj7", "D9", "Dm7", "G7"], "flags": ["intro"]},
        "A": {"chords": A_BOSSA, "melody": A_BOSSA_TUNE},
        "B": {"chords": ["Am7", "D7", "Gmaj7", "Gmaj7", "Gm7", "C7", "Fmaj7", "Fm7 Bb7"],
              "melody": ["E5:1.5 C5:.5 A4:2", "F#5:1.5 E5:.5 C5:2", "B4:1 D5:1 F#5:2", "G5:3 r:1",
                         "Bb4:1.5 D5:.5 F5:2", "E5:1 G5:1 Bb5:2", "A5:1.5 G5:.5 E5:2",
                         "Ab5:1 G5:1 D5:1 F5:1"]},
        "A_end": {"chords": A_BOSSA[:15] + ["Cmaj7"], "melody": A_BOSSA_TUNE[:15] + ["r:4"]},
        "tag": {"chords": ["Dm7 G7", "Cmaj9"], "melody": ["r:2 D5:.5 E5:.5 G5:1", "E5:4"],
                "final": True},
    },
    "form": [("intro", None), ("A", "piano"), ("B", "vibes"), ("A", "vibes"), ("B", "piano"),
             ("A_end", "piano"), ("tag", "vibes")],
}

# --- 2: a jazz waltz in G, AA' ------------------------------------------------------------

A_WALTZ = ["Gmaj7", "Gmaj7", "Em7", "Em7", "Am7", "D7", "Bm7", "E7"]
A_WALTZ_TUNE = ["B4:1 D5:1 F#5:1", "E5:2 D5:1", "G4:1 B4:1 D5:1", "F#5:3", "E5:1 C5:1 A4:1",
                "F#4:2 A4:1", "D5:1.5 C#5:.5 B4:1", "G#4:3"]

CANDLELIGHT_WALTZ = {
    "title": "Candlelight Waltz", "bpm": 152, "meter": 3, "style": "waltz",
    "lead_velocity": 78, "comp_velocity": 46, "bass_velocity": 74, "guide_velocity": 44,
    "final_hold": 5, "comp_patterns": WALTZ_COMP, "drums": WALTZ_DRUMS,
    "sections": {
        "intro": {"chords": ["Am7", "D7", "Gmaj7", "D7"], "flags": ["intro"]},
        "A": {"chords": A_WALTZ + ["Am7", "Cm6", "Bm7", "E7b9", "Am7", "D7", "Gmaj7", "D7"],
              "melody": A_WALTZ_TUNE + ["A4:1 C5:1 E5:1", "G5:2 Eb5:1", "D5:1 F#5:1 A5:1",
                                        "G#5:1 F5:1 D5:1", "C5:3", "r:1 A4:1 C5:1", "B4:3",
                                        "r:1.5 F#4:.5 A4:1"]},
        "A2": {"chords": A_WALTZ + ["Cmaj7", "Cm6", "Bm7", "E7", "Am7", "D7", "G6", "G6"],
               "melody": A_WALTZ_TUNE + ["E5:1 G5:1 B5:1", "A5:2 G5:1", "F#5:1 D5:1 B4:1",
                                         "G#4:1.5 B4:.5 D5:1", "C5:2 E5:1", "F#5:1 E5:1 C5:1",
                                         "G5:3", "r:3"]},
        "tag": {"chords": ["Am7", "D7", "Cm6", "G69"],
                "melody": ["C5:1 E5:1 G5:1", "F#5:2 A4:1", "A4:1 C5:1 Eb5:1", "D5:3"],
                "final": True},
    },
    "form": [("intro", None), ("A", "vibes"), ("A2", "vibes"), ("A", "piano"), ("A2", "piano"),
             ("A", "vibes"), ("A2", "vibes"), ("tag", "vibes")],
}

# --- 3: a ballad in Eb, AABA ---------------------------------------------------------------

A_BALLAD = ["Ebmaj7", "Abmaj7", "Gm7", "C7b9", "Fm7", "Bb7", "Gm7 C7", "Fm7 Bb7"]
A_BALLAD_TUNE = ["G4:1.5 Bb4:.5 D5:2", "C5:1.5 Eb5:.5 G5:2", "F5:1 D5:1 Bb4:1 G4:1",
                 "Bb4:1 Db5:1 E5:2", "Eb5:1.5 C5:.5 Ab4:2", "D5:1 C5:1 Bb4:1 Ab4:1",
                 "G4:2 Bb4:1 E5:1", "Eb5:2 D5:1 r:1"]

MIDNIGHT_GLASS = {
    "title": "Midnight Glass", "bpm": 66, "meter": 4, "style": "ballad",
    "lead_velocity": 74, "comp_velocity": 42, "bass_velocity": 72, "guide_velocity": 40,
    "final_hold": 6, "comp_patterns": BALLAD_COMP, "drums": BALLAD_DRUMS, "roll": 14,
    "sections": {
        "intro": {"chords": ["Fm7", "Bb7"], "flags": ["intro"]},
        "A1": {"chords": A_BALLAD, "melody": A_BALLAD_TUNE},
        "A2": {"chords": A_BALLAD[:6] + ["Ebmaj7", "Bbm7 Eb7"],
               "melody": A_BALLAD_TUNE[:6] + ["Eb5:1 D5:1 Bb4:2", "Db5:1.5 Bb4:.5 G4:2"]},
        "B": {"chords": ["Abmaj7", "Db9", "Gm7", "C7", "Fm7", "Bb7", "Gm7 C7b9", "Fm7 Bb7"],
              "melody": ["Ab4:1 C5:1 Eb5:1 G5:1", "F5:2 Eb5:1 B4:1", "Bb4:3 D5:1",
                         "E5:2 G5:1 Bb5:1", "Ab5:2 G5:1 F5:1", "D5:3 r:1",
                         "Bb4:1 D5:1 Db5:1 E5:1", "F5:1.5 Eb5:.5 D5:1 Ab4:1"]},
        "A3": {"chords": A_BALLAD[:6] + ["Ebmaj7 Ab7", "Fm7 Bb7"],
               "melody": A_BALLAD_TUNE[:6] + ["G4:2 r:1 Bb4:.5 C5:.5", "Ab4:1 C5:1 D5:2"]},
        "tag": {"chords": ["Ebmaj9"], "melody": ["Eb5:4"], "final": True},
    },
    "form": [("intro", None), ("A1", "piano"), ("A2", "piano"), ("B", "vibes"), ("A3", "piano"),
             ("tag", "piano")],
}

TUNES = [VELVET_ROOM, COASTAL_LIGHTS, CANDLELIGHT_WALTZ, MIDNIGHT_GLASS]
