#!/usr/bin/env python3
"""Writes a skin's sound effects as 44.1 kHz 16-bit mono WAV files: each EFFECT=FILE asks for the
function EFFECT of EFFECTS_FILE, the skin's module of effects built on wavsynth and voices (e.g.
reel_stop=Zorvani0.wav).
Usage: make_sounds.py EFFECTS_FILE OUTPUT_DIR EFFECT=FILE..."""

import os
import sys

import skinmodule
from wavsynth import write_wav


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    effects_file, out_dir, requests = sys.argv[1], sys.argv[2], sys.argv[3:]
    effects = skinmodule.load(effects_file)
    os.makedirs(out_dir, exist_ok=True)
    for request in requests:
        effect, _, name = request.partition("=")
        if not name:
            sys.exit(f"{request} is not EFFECT=FILE")
        make = getattr(effects, effect, None)
        if not callable(make):
            sys.exit(f"{effects_file} has no sound effect '{effect}'")
        write_wav(os.path.join(out_dir, name), make())


if __name__ == "__main__":
    main()
