#!/usr/bin/env python3
"""Writes a skin's tracks as Standard MIDI Files for General MIDI, one to three minutes each: the
lead sheets of TUNES_FILE (a module with TUNES, in file order, and FIRST_SEED) arranged by the
lounge arranger, one output file a tune.
Usage: make_music.py TUNES_FILE OUTPUT_DIR FILE..."""

import os
import sys

import skinmodule
import smf
from lounge import Arranger


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    tunes_file, out_dir, names = sys.argv[1], sys.argv[2], sys.argv[3:]
    tunes = skinmodule.load(tunes_file)
    if len(names) != len(tunes.TUNES):
        sys.exit(f"{tunes_file} has {len(tunes.TUNES)} tunes for {len(names)} files")
    os.makedirs(out_dir, exist_ok=True)
    for number, (tune, name) in enumerate(zip(tunes.TUNES, names)):
        arranger = Arranger(tune, seed=tunes.FIRST_SEED + number)
        tracks, end_tick = arranger.tracks()
        seconds = arranger.seconds(end_tick)
        if not 60 <= seconds <= 180:
            sys.exit(f"{tune['title']} lasts {seconds:.0f} s, not one to three minutes")
        smf.write(os.path.join(out_dir, name), tracks, end_tick)


if __name__ == "__main__":
    main()
