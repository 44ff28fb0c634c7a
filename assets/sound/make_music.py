#!/usr/bin/env python3
"""Writes the lounge tracks as Standard MIDI Files <prefix>0.mid, <prefix>1.mid, ... for General
MIDI (electric piano, vibraphone, acoustic bass, brush kit), each one to three minutes long.
Usage: make_music.py OUTPUT_DIR PREFIX"""

import os
import sys

import smf
from lounge import Arranger
from tunes import TUNES


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    out_dir, prefix = sys.argv[1], sys.argv[2]
    os.makedirs(out_dir, exist_ok=True)
    for number, tune in enumerate(TUNES):
        arranger = Arranger(tune, seed=1000 + number)
        tracks, end_tick = arranger.tracks()
        seconds = arranger.seconds(end_tick)
        if not 60 <= seconds <= 180:
            sys.exit(f"{tune['title']} lasts {seconds:.0f} s, not one to three minutes")
        smf.write(os.path.join(out_dir, f"{prefix}{number}.mid"), tracks, end_tick)


if __name__ == "__main__":
    main()
