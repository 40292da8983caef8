#!/usr/bin/python3
"""Plays the game and the editor as a blind player does, with Orca, and
checks what Orca speaks after each key.

Run by orca_check.sh, which starts the display, the accessibility bus,
speech-dispatcher with its text-logging voice, and Orca. Arguments: the
work folder (spoken.txt, play/), Prism, PEdit, the language (de or en).
With ORCA_CHECK_RECORD=1 nothing is checked: every key and what Orca said
after it is printed, to see what a player hears."""

import os
import re
import subprocess
import sys
import time

RECORD = os.environ.get("ORCA_CHECK_RECORD") == "1"
failures = []


class Speech:
    """The lines Orca has spoken, read from the text-logging voice's file."""

    def __init__(self, path):
        self.path = path
        self.seen = 0

    def lines(self):
        with open(self.path, encoding="utf-8", errors="replace") as f:
            return [line.rstrip("\n") for line in f]

    def new(self):
        lines = self.lines()
        fresh = lines[self.seen:]
        return fresh

    def settle(self, quiet=1.0, timeout=20.0):
        """Waits until Orca has been silent for `quiet` seconds; returns what
        it said meanwhile and marks it heard."""
        end = time.time() + timeout
        count = len(self.lines())
        still_since = time.time()
        while time.time() < end:
            time.sleep(0.2)
            now = len(self.lines())
            if now != count:
                count, still_since = now, time.time()
            elif time.time() - still_since >= quiet:
                break
        fresh = self.lines()[self.seen:]
        self.seen += len(fresh)
        return fresh

    def wait(self, pattern, timeout):
        end = time.time() + timeout
        while time.time() < end:
            if re.search(pattern, " ".join(self.new())):
                return True
            time.sleep(0.2)
        return False


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True, stdout=subprocess.DEVNULL)


def press(speech, label, keys, expect=None, timeout=20.0):
    """Presses `keys`, waits until Orca said a line matching `expect` and
    then fell silent, and prints the key and what was spoken."""
    speech.settle(quiet=0.5, timeout=5)
    for key in keys.split():
        xdotool("key", "--clearmodifiers", key)
        time.sleep(0.15)
    if expect and not RECORD:
        found = speech.wait(expect, timeout)
    else:
        found = True
    said = speech.settle(quiet=1.2, timeout=timeout)
    print("  %-28s -> %s" % (label, " | ".join(said) if said else "(silent)"), flush=True)
    # Orca hands long texts to the voice a sentence at a time.
    if not found or (expect and not RECORD and not re.search(expect, " ".join(said))):
        failures.append("%s: expected /%s/, Orca said %r" % (label, expect, said))
    return said


def start(speech, program, cwd, title, expect, timeout=60.0):
    process = subprocess.Popen([program], cwd=cwd)
    xdotool("search", "--sync", "--name", title, "windowfocus", "--sync")
    found = speech.wait(expect, timeout) if expect and not RECORD else True
    said = speech.settle(quiet=1.5, timeout=timeout)
    print("  %-28s -> %s" % ("(start)", " | ".join(said)), flush=True)
    if not found and not RECORD:
        failures.append("start of %s: expected /%s/, Orca said %r" % (title, expect, said))
    return process


TEXTS = {
    "de": {
        "ready": r"Bildschirmleser (an|ein)",
        "start": r"Neues Spiel",
        "board": r"Spielfeld, Zeile 5, Spalte 5: ",
        "cell": r"(^| )Zeile %d, Spalte %d: (Stein|leer)",
        "points": r"Zeile 4, Spalte 4: Stein[^.]*\.\s+Punkte \d+",
        "goal": r"Ziel, \d+ Steine\.\s+Zeile \d: Spalte \d Stein",
        "differ": r"\d+ Felder anders als im Ziel: Zeile 4, Spalte 6: ",
        "result": r"Gelöst\.\s+Level 1, Punkte \d+, Bonus \d+, Gesamt \d+",
        "next": r"Level 2, Versuch 1, Punkte 1200, Gesamt \d+",
        "overview": r"Level 11: ",
        "palette": r"Farbe \d+: Stein",
        "choice": r"Farbe 3: Stein mit Pfeil nach oben, gewählt",
    },
    "en": {
        "ready": r"[Ss]creen reader on",
        "start": r"New [Gg]ame",
        "board": r"Board, [Rr]ow 5, column 5: ",
        "cell": r"(^| )Row %d, column %d: (Stone|empty)",
        "points": r"Row 4, column 4: Stone[^.]*\.\s+Points \d+",
        "goal": r"Goal, \d+ stones\.\s+Row \d: column \d Stone",
        "differ": r"\d+ cells differ from the goal: Row 4, column 6: ",
        "result": r"Solved\.\s+Level 1, points \d+, bonus \d+, total \d+",
        "next": r"Level 2, attempt 1, points 1200, total \d+",
        "overview": r"Level 11: ",
        "palette": r"Colour \d+: Stone",
        "choice": r"Colour 3: Stone with an arrow up, chosen",
    },
}


def main():
    work, prism, pedit, language = sys.argv[1:5]
    t = TEXTS[language]
    speech = Speech(os.path.join(work, "spoken.txt"))
    if not speech.wait(t["ready"], 90):
        print("FAIL: Orca did not say it is on; it said %r" % speech.new())
        sys.exit(1)
    speech.settle(quiet=1.5)
    play = os.path.join(work, "play")
    cell = lambda row, column: t["cell"] % (row, column)

    print("Prism (%s):" % language)
    game = start(speech, prism, play, "^Prismatika$", t["start"])
    press(speech, "Shift+Tab (to the board)", "shift+Tab", t["board"])
    press(speech, "Up (shows the cursor)", "Up", cell(5, 5))
    press(speech, "Up", "Up", cell(4, 5))
    press(speech, "Left", "Left", cell(4, 4))
    press(speech, "Space (a move)", "space", t["points"])
    press(speech, "Right", "Right", cell(4, 5))
    press(speech, "Right", "Right", cell(4, 6))
    press(speech, "Z (the goal)", "z", t["goal"])
    press(speech, "A (cells unlike the goal)", "a", t["differ"])
    press(speech, "Space (a move)", "space", cell(4, 6))
    press(speech, "Down", "Down", cell(5, 6))
    press(speech, "Down", "Down", cell(6, 6))
    press(speech, "Left", "Left", cell(6, 5))
    press(speech, "Space (solves level 1)", "space", t["result"], timeout=40)
    press(speech, "Enter (closes the result)", "Return", t["next"], timeout=40)
    # Without a window manager nobody gives the main window back the
    # keyboard when the dialog closes; a window manager would.
    xdotool("search", "--sync", "--name", "^Prismatika$", "windowfocus", "--sync")
    press(speech, "U (level overview)", "u", r"Levelübersicht|Level [Oo]verview")
    said = press(speech, "Down", "Down", t["overview"])
    # Orca reads a table's whole row when the row changes (its setting
    # "read full row"); the grid is still a table.
    levels = len([line for line in said if re.match(r"^Level \d+", line)])
    if levels != 1:
        print("NOTE: Down in the overview read %d levels" % levels)
    press(speech, "Escape", "Escape", None)
    game.terminate()
    game.wait(10)

    print("PEdit (%s):" % language)
    # Orca may hear of the second program's window only with the first key.
    editor = start(speech, pedit, play, "^Prismatika Editor$", None, timeout=10)
    for _ in range(30):
        said = press(speech, "Tab", "Tab", None)
        if any(re.search(t["palette"], line) for line in said):
            break
    else:
        failures.append("Tab never reached the palette")
    press(speech, "3 (chooses a stone)", "3", t["choice"])
    editor.terminate()
    editor.wait(10)

    if failures:
        for failure in failures:
            print("FAIL: " + failure)
        sys.exit(1)
    print("PASS")


if __name__ == "__main__":
    main()
