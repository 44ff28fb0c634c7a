"""The Neon Nights cabinet's late-night tracks, in the order of their file numbers: lead sheets in
the lounge arranger's notation ("pitch:beats" tokens, one string a bar; chords split a bar
evenly), played by tenor sax, jazz guitar, electric piano and fretless bass over brushes."""

from feels import (BALLAD_COMP, BALLAD_DRUMS, BOSSA_COMP, BOSSA_DRUMS, SWING_COMP, SWING_DRUMS,
                   WALTZ_COMP, WALTZ_DRUMS)
from lounge import BASS, COMP, PIANO, VIBES

# Track n is arranged with the random seed FIRST_SEED + n.
FIRST_SEED = 2000

# Tenor sax on the lead (and guide-tone) line, jazz guitar for the second chorus, the mellow
# electric piano comping and a fretless bass.
NIGHT_BAND = {VIBES: 66, PIANO: 26, COMP: 5, BASS: 35}

# --- 0: a slow swing in Bb minor, AABA ---------------------------------------------------------

A_HOURS = ["Bbm7", "Eb9", "Bbm7", "Gm7b5 C7b9", "Fm7", "Bb7", "Ebm7 Ab7", "Dbmaj7 C7b9"]
A_HOURS_TUNE = ["F4:1.5 Ab4:.5 Db5:1 C5:1", "Bb4:2 G4:1 r:1", "r:.5 Db5:.5 F5:1 Eb5:1 Db5:1",
                "C5:1 Bb4:1 E4:2", "Ab4:1.5 C5:.5 Eb5:2", "D5:1 C5:1 Ab4:1 F4:1",
                "Gb4:1 Bb4:1 Db5:1 Cb5:1", "Ab4:2 r:2"]

AFTER_HOURS = {
    "title": "After Hours", "bpm": 104, "meter": 4, "style": "swing", "programs": NIGHT_BAND,
    "lead_velocity": 76, "comp_velocity": 46, "bass_velocity": 76, "guide_velocity": 40,
    "final_hold": 6, "comp_patterns": SWING_COMP, "drums": SWING_DRUMS,
    "sections": {
        "intro": {"chords": ["Gm7b5 C7b9", "Fm7 Bb7", "Gm7b5 C7b9", "Fm7"], "flags": ["intro"]},
        "A": {"chords": A_HOURS, "melody": A_HOURS_TUNE},
        "B": {"chords": ["Ebm7", "Ab7", "Dbmaj7", "Gbmaj7", "Cm7b5", "F7b9", "Bbm7", "Gm7b5 C7b9"],
              "melody": ["Gb4:1 Bb4:1 Db5:1 F5:1", "Eb5:2 C5:2", "F5:1.5 Eb5:.5 Db5:2",
                         "Bb4:3 r:1", "Eb5:1 Gb5:1 F5:1 Eb5:1", "A4:3 C5:1",
                         "Db5:1.5 C5:.5 Bb4:2", "G4:2 E4:2"]},
        "tag": {"chords": ["Gm7b5 C7b9", "Bbm7"], "melody": ["Bb4:1 Ab4:1 G4:1 E4:1", "F4:4"],
                "final": True},
    },
    "form": [("intro", None), ("A", "vibes"), ("A", "vibes"), ("B", "vibes"), ("A", "vibes"),
             ("A", "piano"), ("B", "piano"), ("A", "vibes"), ("tag", "vibes")],
}

# --- 1: a bossa in A minor, AB -----------------------------------------------------------------

A_TAXI = ["Am9", "Am9", "Dm9", "Dm9", "Bm7b5", "E7b9", "Am7", "Gm7 C7",
          "Fmaj7", "Fmaj7", "Bm7b5", "E7b9", "Am7", "D9", "Bm7b5", "E7b9"]
A_TAXI_TUNE = ["r:.5 E5:.5 C5:1 B4:1 A4:1", "G4:1.5 A4:.5 C5:2", "r:.5 F5:.5 E5:1 D5:1 C5:1",
               "A4:3 r:1", "D5:1.5 F5:.5 A5:1 G5:1", "G#5:2 F5:1 D5:1", "E5:1.5 C5:.5 A4:2",
               "Bb4:1 D5:1 E5:2", "A5:1.5 G5:.5 E5:2", "C5:3 r:1", "F5:1 D5:1 B4:1 A4:1",
               "G#4:2 B4:1 D5:1", "C5:1.5 B4:.5 A4:2", "F#5:2 E5:1 D5:1", "D5:1 C5:1 B4:1 A4:1",
               "G#4:3 r:1"]

TAXI_LIGHTS = {
    "title": "Taxi Lights", "bpm": 128, "meter": 4, "style": "bossa", "programs": NIGHT_BAND,
    "lead_velocity": 74, "comp_velocity": 46, "bass_velocity": 74, "guide_velocity": 40,
    "final_hold": 6, "comp_patterns": BOSSA_COMP, "drums": BOSSA_DRUMS, "roll": 0,
    "sections": {
        "intro": {"chords": ["Am9", "Dm9", "Bm7b5", "E7b9"], "flags": ["intro"]},
        "A": {"chords": A_TAXI, "melody": A_TAXI_TUNE},
        "B": {"chords": ["Dm7", "G7", "Cmaj7", "Fmaj7", "Bm7b5", "E7b9", "Am7", "Bm7b5 E7b9"],
              "melody": ["F5:1.5 D5:.5 A4:2", "B4:1 D5:1 F5:2", "E5:3 r:1", "A4:1 C5:1 E5:2",
                         "D5:1.5 C5:.5 B4:2", "G#4:1 B4:1 D5:1 F5:1", "E5:4", "r:2 B4:1 G#4:1"]},
        "tag": {"chords": ["Bm7b5 E7b9", "Am9"], "melody": ["D5:1 C5:1 B4:1 G#4:1", "A4:4"],
                "final": True},
    },
    "form": [("intro", None), ("A", "vibes"), ("B", "piano"), ("A", "piano"), ("B", "vibes"),
             ("tag", "vibes")],
}

# --- 2: a ballad in Db, AABA ------------------------------------------------------------------

A_MARQUEE = ["Dbmaj7", "Bbm7", "Ebm7", "Ab7", "Fm7", "Bbm7", "Ebm7 Ab7", "Dbmaj7 Ab7"]
A_MARQUEE_TUNE = ["F4:1.5 Ab4:.5 C5:2", "Db5:1 C5:1 Bb4:2", "Gb4:1.5 Bb4:.5 Db5:2",
                  "C5:3 r:1", "Ab4:1 C5:1 Eb5:2", "Db5:1.5 F4:.5 Bb4:2", "Gb4:2 C5:2", "Db5:3 r:1"]

BLUE_MARQUEE = {
    "title": "Blue Marquee", "bpm": 68, "meter": 4, "style": "ballad", "programs": NIGHT_BAND,
    "lead_velocity": 72, "comp_velocity": 40, "bass_velocity": 70, "guide_velocity": 38,
    "final_hold": 6, "comp_patterns": BALLAD_COMP, "drums": BALLAD_DRUMS, "roll": 14,
    "sections": {
        "intro": {"chords": ["Ebm7", "Ab7"], "flags": ["intro"]},
        "A": {"chords": A_MARQUEE, "melody": A_MARQUEE_TUNE},
        "B": {"chords": ["Gbmaj7", "Fm7", "Ebm7", "Ab7", "Gbmaj7", "F7b9", "Bbm7 Eb9", "Ebm7 Ab7"],
              "melody": ["Bb4:1 Db5:1 F5:2", "Eb5:1.5 C5:.5 Ab4:2", "Gb4:1 Bb4:1 Db5:1 F5:1",
                         "Eb5:3 r:1", "Db5:1 F5:1 Bb5:2", "A5:2 Gb5:1 Eb5:1",
                         "Db5:2 G4:2", "Bb4:2 C5:2"]},
        "tag": {"chords": ["Dbmaj7"], "melody": ["Db5:4"], "final": True},
    },
    "form": [("intro", None), ("A", "piano"), ("A", "vibes"), ("B", "vibes"), ("A", "piano"),
             ("tag", "vibes")],
}

# --- 3: a waltz in D minor, AA' ---------------------------------------------------------------

A_LAST = ["Dm7", "Dm7", "Gm7", "C7", "Fmaj7", "Bbmaj7", "Em7b5", "A7b9"]
A_LAST_TUNE = ["A4:1 D5:1 F5:1", "E5:2 D5:1", "Bb4:1 D5:1 F5:1", "E5:3", "C5:1 F5:1 A5:1",
               "G5:2 D5:1", "Bb4:1 G4:1 E4:1", "C#5:3"]

LAST_CALL_WALTZ = {
    "title": "Last Call Waltz", "bpm": 144, "meter": 3, "style": "waltz", "programs": NIGHT_BAND,
    "lead_velocity": 74, "comp_velocity": 44, "bass_velocity": 72, "guide_velocity": 40,
    "final_hold": 5, "comp_patterns": WALTZ_COMP, "drums": WALTZ_DRUMS,
    "sections": {
        "intro": {"chords": ["Em7b5", "A7b9", "Dm7", "A7b9"], "flags": ["intro"]},
        "A": {"chords": A_LAST + ["Dm7", "Dm7", "Gm7", "C7", "Fmaj7", "Em7b5", "A7b9", "Dm7"],
              "melody": A_LAST_TUNE + ["D5:1 F5:1 A5:1", "G5:2 F5:1", "D5:1 Bb4:1 G4:1",
                                       "E5:2 C5:1", "A4:3", "G4:1 Bb4:1 E5:1", "C#5:3",
                                       "D5:3"]},
        "A2": {"chords": A_LAST + ["Bbmaj7", "Gm7", "Em7b5", "A7", "Dm7", "A7b9", "Dm7",
                                   "Dm7"],
               "melody": A_LAST_TUNE + ["D5:1 F5:1 A5:1", "Bb5:2 G5:1", "G5:1 E5:1 Bb4:1",
                                        "C#5:2 E5:1", "F5:2 D5:1", "E5:1.5 D5:.5 C#5:1", "D5:3",
                                        "r:3"]},
        "tag": {"chords": ["Em7b5", "A7b9", "Dm7"],
                "melody": ["G4:1 Bb4:1 D5:1", "C#5:2 E5:1", "D5:3"], "final": True},
    },
    "form": [("intro", None), ("A", "vibes"), ("A2", "vibes"), ("A", "piano"), ("A2", "piano"),
             ("A", "vibes"), ("tag", "vibes")],
}

TUNES = [AFTER_HOURS, TAXI_LIGHTS, BLUE_MARQUEE, LAST_CALL_WALTZ]
