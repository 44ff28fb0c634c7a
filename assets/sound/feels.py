"""The feels the lounge arranger plays a tune in, shared by every skin's tunes: brush drum
patterns (bars of (beat, key, velocity)) and piano comping rhythms (bars of (beat, beats)), by
meter where a feel has more than one."""

from fractions import Fraction as F

from lounge import (BRUSH_SLAP, BRUSH_SWIRL, BRUSH_TAP, HAT_PEDAL, KICK, RIDE, SHAKER,
                    SIDE_STICK)

T = F(1, 3)  # a triplet eighth

SWING_DRUMS = {
    "intro": [[(0, BRUSH_SWIRL, 30), (1, BRUSH_TAP, 26), (1, HAT_PEDAL, 30), (2, BRUSH_SWIRL, 26),
               (3, BRUSH_TAP, 28), (3, HAT_PEDAL, 30)]],
    "groove": [[(0, RIDE, 46), (0, KICK, 20), (1, RIDE, 40), (1, HAT_PEDAL, 36), (1, BRUSH_TAP, 28),
                (1 + 2 * T, RIDE, 30), (2, RIDE, 44), (2, KICK, 18), (3, RIDE, 40),
                (3, HAT_PEDAL, 36), (3, BRUSH_TAP, 30), (3 + 2 * T, RIDE, 30),
                (0, BRUSH_SWIRL, 22)]],
    "fill": [(3, BRUSH_TAP, 30), (3 + T, BRUSH_TAP, 34), (3 + 2 * T, BRUSH_SLAP, 40)],
}

SWING_COMP = {
    "4": [[(0, 1)], [(0, F(1, 2)), (F(3, 2), F(3, 2))], [(1, F(1, 2)), (F(5, 2), F(3, 2))],
          [(F(-1, 2), 2)], [(F(3, 2), F(1, 2)), (3, 1)], [(0, F(5, 2))], [(F(5, 2), F(3, 2))]],
    "2": [[(0, F(4, 5))], [(F(1, 2), 1)], [(F(-1, 2), F(5, 4))],
          [(0, F(1, 2)), (F(3, 2), F(1, 2))]],
}

BOSSA_DRUMS = {
    "intro": [[(0, KICK, 30), (F(3, 2), KICK, 20), (2, KICK, 28), (F(7, 2), KICK, 20)]
              + [(F(i, 2), SHAKER, 18 if i % 2 else 24) for i in range(8)]],
    "groove": [
        [(0, KICK, 36), (F(3, 2), KICK, 22), (2, KICK, 34), (F(7, 2), KICK, 22), (1, HAT_PEDAL, 28),
         (3, HAT_PEDAL, 28), (0, SIDE_STICK, 44), (F(3, 2), SIDE_STICK, 40), (3, SIDE_STICK, 42)]
        + [(F(i, 2), SHAKER, 16 if i % 2 else 24) for i in range(8)],
        [(0, KICK, 36), (F(3, 2), KICK, 22), (2, KICK, 34), (F(7, 2), KICK, 22), (1, HAT_PEDAL, 28),
         (3, HAT_PEDAL, 28), (1, SIDE_STICK, 42), (F(5, 2), SIDE_STICK, 42)]
        + [(F(i, 2), SHAKER, 16 if i % 2 else 24) for i in range(8)],
    ],
}

# The piano's bossa rhythm over two bars, answering the side stick.
BOSSA_COMP = [[(0, F(5, 4)), (F(3, 2), F(1, 2)), (3, F(3, 4))], [(1, F(1, 2)), (F(5, 2), F(3, 2))]]

WALTZ_DRUMS = {
    "intro": [[(0, BRUSH_SWIRL, 30), (1, BRUSH_TAP, 24), (2, BRUSH_TAP, 26), (2, HAT_PEDAL, 30)]],
    "groove": [[(0, RIDE, 44), (0, KICK, 20), (1, RIDE, 36), (1 + 2 * T, RIDE, 28), (2, RIDE, 40),
                (1, HAT_PEDAL, 30), (2, HAT_PEDAL, 32), (2, BRUSH_TAP, 28), (0, BRUSH_SWIRL, 20)]],
    "fill": [(2, BRUSH_TAP, 30), (2 + T, BRUSH_TAP, 34), (2 + 2 * T, BRUSH_SLAP, 38)],
}

WALTZ_COMP = {
    "3": [[(1, F(1, 2)), (2, F(1, 2))], [(0, F(3, 2))], [(1, F(3, 2))], [(F(-1, 2), F(3, 2))],
          [(0, F(1, 2)), (F(3, 2), F(3, 2))]],
}

BALLAD_DRUMS = {
    "intro": [[(0, BRUSH_SWIRL, 30), (2, BRUSH_SWIRL, 28)]],
    "groove": [[(0, BRUSH_SWIRL, 34), (0, KICK, 22), (1, BRUSH_TAP, 30), (1, HAT_PEDAL, 30),
                (2, BRUSH_SWIRL, 32), (3, BRUSH_TAP, 32), (3, HAT_PEDAL, 30), (0, RIDE, 30)]],
    "fill": [(3, BRUSH_TAP, 30), (F(7, 2), BRUSH_TAP, 34)],
}

BALLAD_COMP = {
    "4": [[(0, F(31, 8))], [(0, 2), (2, F(15, 8))], [(0, F(3, 2)), (F(3, 2), F(19, 8))]],
    "2": [[(0, F(15, 8))], [(0, 1), (1, F(7, 8))]],
}
