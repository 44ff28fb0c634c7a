#!/usr/bin/python3
"""A screen reader's view of the running game, through AT-SPI (pyatspi).

Finds the cabinet, prints its accessible tree, presses SPIN through the action interface twice,
reads the credits before and after each spin, checks the nine symbols of the reel window against
the stops the seeded chance draws (worked out here from the generator and the reel strips of the
engine's source), and listens for the announcement of each settled spin.

    screen_reader_client.py SEED ENGINE_SOURCE_DIR
"""

import re
import sys
import time

import pyatspi
from gi.repository import GLib

LIMIT = 120  # seconds any one condition may take, far beyond what it needs on a loaded machine
BUTTONS = ["SPIN", "STOP", "BET ONE", "BET MAX"]
METERS = ["Coins", "Winnings", "Credits", "Bell Pool"]
# The symbols by their strip digit, as the game speaks them.
SYMBOLS = ["Seven", "Triple Bar", "Double Bar", "Single Bar", "Watermelon", "Bell", "Orange",
           "Grapes", "Lemon", "Cherry", "Triple Seven", "Bonus Cherry", "Blank",
           "Bonus Triple Bar", "Bonus Double Bar", "Bonus Single Bar"]


def fail(message):
    print("FAIL: " + message, flush=True)
    sys.exit(1)


def wait_for(what, condition):
    """Runs condition until it answers something true, at most LIMIT seconds."""
    deadline = time.monotonic() + LIMIT
    while True:
        try:
            answer = condition()
        except Exception:  # the object may not be there yet
            answer = None
        if answer:
            return answer
        if time.monotonic() > deadline:
            fail("gave up waiting for " + what)
        time.sleep(0.05)


class SeededReels:
    """The engine's chance and base strips: a 32-bit linear congruential generator, each reel of a
    run drawing first its blur offset, then its stop (Random.h, SpinCycle.cpp)."""

    def __init__(self, seed, engine_dir):
        source = open(engine_dir + "/ReelStrips.h", encoding="utf-8").read()
        strips = dict(re.findall(r'kBaseStrip(\w)\s*=\s*"(\w+)"', source))
        order = re.search(r"kBaseStripOfReel = \{(.*?)\};", source, re.S).group(1)
        self.reels = [strips[name] for name in re.findall(r"kBaseStrip(\w)", order)]
        if len(self.reels) != 9:
            fail("could not read the base strips of the nine reels")
        self.seed = seed

    def draw(self, n):
        self.seed = (self.seed * 134775813 + 1) % (1 << 32)
        return (self.seed * n) >> 32

    def next_run(self):
        symbols = []
        for reel in range(9):
            self.draw(1)  # the blur offset: its range does not change the sequence
            stop = self.draw(30) + 1
            symbols.append(SYMBOLS[int(self.reels[reel][stop - 1], 16)])
        return symbols


def find_cabinet():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None or app.name != "Zorvani Slots":
            continue
        found = pyatspi.findDescendant(
            app, lambda a: a is not None and a.name == "Cabinet" and
            a.getRoleName() == "panel")
        if found is not None:
            return found
    return None


def print_tree(accessible, depth=0):
    states = accessible.getState()
    marks = []
    if accessible.getRoleName() == "push button":
        marks.append("enabled" if states.contains(pyatspi.STATE_ENABLED) else "disabled")
        action = accessible.queryAction()
        marks.append("actions: " + ", ".join(action.getName(i) for i in range(action.nActions)))
    extra = " (" + "; ".join(marks) + ")" if marks else ""
    print("  " * depth + "[%s] %r%s" % (accessible.getRoleName(), accessible.name, extra),
          flush=True)
    for child in accessible:
        print_tree(child, depth + 1)


class Cabinet:
    def __init__(self, pane):
        self.pane = pane
        parts = {child.name: child for child in pane}
        self.buttons = {}
        for name in BUTTONS:
            button = parts.get(name)
            if button is None or button.getRoleName() != "push button":
                fail("no push button named %s" % name)
            self.buttons[name] = button
        self.meters = {}
        for label in METERS:
            meter = [c for c in pane if c.name.startswith(label + ": ")]
            if len(meter) != 1 or meter[0].getRoleName() != "label":
                fail("no text for the %s meter" % label)
            self.meters[label] = meter[0]
        for label in ["Cherries", "Bells"]:
            if not any(re.fullmatch(label + r": \d+ to go", c.name) for c in pane):
                fail("no countdown text for " + label)
        tables = [c for c in pane if c.getRoleName() == "table"]
        if len(tables) != 1:
            fail("no reel window table")
        self.table = tables[0].queryTable()
        if (self.table.nRows, self.table.nColumns) != (3, 3):
            fail("the reel window is %dx%d" % (self.table.nRows, self.table.nColumns))
        alerts = [c for c in pane if c.getRoleName() == "notification"]
        if len(alerts) != 1:
            fail("no announcement")
        self.announcement = alerts[0]

    def enabled(self, name):
        return self.buttons[name].getState().contains(pyatspi.STATE_ENABLED)

    def meter(self, label):
        text = self.meters[label].name
        return int(text[len(label) + 2:].replace(",", ""))

    def symbols(self):
        return [self.table.getAccessibleAt(row, column).name
                for row in range(3) for column in range(3)]

    def press(self, name):
        action = self.buttons[name].queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        if "Press" not in names:
            fail("%s has no press action (%s)" % (name, names))
        action.doAction(names.index("Press"))


def play_spin(cabinet, reels, number):
    """Presses SPIN and waits for its announcement; returns the announcement's text."""
    wait_for("SPIN to be enabled", lambda: cabinet.enabled("SPIN"))
    before = cabinet.meter("Credits")
    heard = []
    problems = []

    def on_name(event):
        if event.source != cabinet.announcement:
            return
        text = event.source.name
        # Told once the run has settled: no reel is running any more.
        if "Spinning" in cabinet.symbols():
            problems.append("announced while the reels ran: " + text)
        heard.append(text)
        pyatspi.Registry.stop()

    shown = []

    def on_showing(event):
        if event.source == cabinet.announcement and event.detail1 == 1:
            shown.append(event.source.name)

    pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    GLib.timeout_add_seconds(LIMIT, lambda: (problems.append("no announcement heard"),
                                             pyatspi.Registry.stop()) and False)
    GLib.idle_add(lambda: cabinet.press("SPIN") and False)
    pyatspi.Registry.start()
    if problems:
        fail("; ".join(problems))
    announcement = heard[0]
    # A screen reader presents a notification when it shows: that event follows the name's.
    def shown_yet():
        while GLib.MainContext.default().iteration(False):
            pass  # the events that have arrived are handled first
        return announcement in shown

    wait_for("the announcement to show", shown_yet)
    pyatspi.Registry.deregisterEventListener(on_name, "object:property-change:accessible-name")
    pyatspi.Registry.deregisterEventListener(on_showing, "object:state-changed:showing")
    print("Spin %d announced: %s" % (number, announcement), flush=True)

    # The spin has ended once SPIN is enabled again (no free re-spins follow these runs).
    wait_for("the spin to end", lambda: cabinet.enabled("SPIN"))
    after = cabinet.meter("Credits")
    bet = 8  # the automatic bet of a new game: one coin on each of the eight lines
    said = re.search(r"Credits ([\d,]+)\.$", announcement)
    if said is None or int(said.group(1).replace(",", "")) != after:
        fail("the announcement's credits differ from the meter's %d" % after)
    won = sum(int(amount.replace(",", ""))
              for amount in re.findall(r"([\d,]+) credits?\b", announcement))
    print("Credits before %d, after %d, won %d" % (before, after, won), flush=True)
    if after != before - bet + won:
        fail("credits %d -> %d do not match a bet of %d and a win of %d" %
             (before, after, bet, won))

    expected = reels.next_run()
    shown = cabinet.symbols()
    print("Reel window: " + ", ".join(shown), flush=True)
    if shown != expected:
        fail("the reel window shows %s; the seeded stops give %s" % (shown, expected))
    return announcement


def main():
    seed, engine_dir = int(sys.argv[1]), sys.argv[2]
    reels = SeededReels(seed, engine_dir)
    pane = wait_for("the game's cabinet on the accessibility bus", find_cabinet)
    cabinet = Cabinet(pane)
    wait_for("SPIN to be enabled", lambda: cabinet.enabled("SPIN"))
    print("The cabinet as a client sees it:", flush=True)
    print_tree(pane)
    if cabinet.enabled("STOP"):
        fail("STOP is enabled while no reel runs")

    first = play_spin(cabinet, reels, 1)
    if not re.search(r"Line \d: [^.]+, \d+ credits?\.", first):
        fail("the seeded first spin was to win on a line: " + first)
    play_spin(cabinet, reels, 2)
    print("The cabinet after two spins:", flush=True)
    print_tree(pane)
    print("PASS", flush=True)


if __name__ == "__main__":
    main()
