#!/usr/bin/env python3
"""Writes the Neon Nights tracks as Standard MIDI Files <prefix>0.mid to <prefix>3.mid through the
built-in music's arranger, each one to three minutes long.
Usage: make_neon_music.py OUTPUT_DIR PREFIX"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                                "sound"))

import smf  # noqa: E402
from lounge import Arranger  # noqa: E402
from neon_tunes import TUNES  # noqa: E402


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    out_dir, prefix = sys.argv[1], sys.argv[2]
    os.makedirs(out_dir, exist_ok=True)
    for number, tune in enumerate(TUNES):
        arranger = Arranger(tune, seed=2000 + number)
        tracks, end_tick = arranger.tracks()
        seconds = arranger.seconds(end_tick)
        if not 60 <= seconds <= 180:
            sys.exit(f"{tune['title']} lasts {seconds:.0f} s, not one to three minutes")
        print(f"{tune['title']}: {seconds:.0f} s")
        smf.write(os.path.join(out_dir, f"{prefix}{number}.mid"), tracks, end_tick)


if __name__ == "__main__":
    main()
