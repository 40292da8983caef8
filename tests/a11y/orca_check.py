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
# Orca's word for a label's role; an announcement spoken with it sounds as if
# it were a caption on the window.
LABEL_ROLE = r"(^|\s)(Beschriftung|label)$"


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


def focus_window(title, tries=20):
    """Gives the window the keyboard as a window manager would; a window just
    created may not be viewable at the first try."""
    for _ in range(tries):
        try:
            xdotool("search", "--sync", "--name", title, "windowfocus", "--sync")
            return True
        except subprocess.CalledProcessError:
            time.sleep(0.5)
    return False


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
        "header": r"[Ss]paltenüberschrift|[Ss]paltenkopf|column header",
        "time": r"\d{1,2}:\d{2}",
        "hint": r"Tipp|Klick auf",
        "help": r"^Prismatika - Hilfe$",
        "help heading": r"Prismatika.*Überschrift",
        "help contents": r"Inhalt: Spielziel",
        "help heading 2": r"Spielziel.*Überschrift",
        "help line": r"Prismatika ist ein Legespiel",
        "help link": r"Spielziel.*Verknüpfung|Spielziel.*Link",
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
        "header": r"[Ss]paltenüberschrift|[Ss]paltenkopf|column header",
        "time": r"\d{1,2}:\d{2}",
        "hint": r"[Hh]int|[Cc]lick on",
        "help": r"^Prismatika - Help$",
        "help heading": r"Prismatika.*heading",
        "help contents": r"Contents: ",
        "help heading 2": r"Aim of the game.*heading",
        "help line": r"\w",
        "help link": r"Aim of the game.*link",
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

    told = []
    print("Prism (%s):" % language)
    game = start(speech, prism, play, "^Prismatika$", t["start"])
    press(speech, "Shift+Tab (to the board)", "shift+Tab", t["board"])
    press(speech, "Up (shows the cursor)", "Up", cell(5, 5))
    press(speech, "Up", "Up", cell(4, 5))
    press(speech, "Left", "Left", cell(4, 4))
    said = press(speech, "Space (a move)", "space", t["points"])
    told.extend(said)
    press(speech, "Right", "Right", cell(4, 5))
    press(speech, "Right", "Right", cell(4, 6))
    told.extend(press(speech, "Z (the goal)", "z", t["goal"]))
    told.extend(press(speech, "A (cells unlike the goal)", "a", t["differ"]))
    # Orca's own command: Orca says the time, and the game's T (a hint for
    # 50 points) stays still.
    modifier = "Caps_Lock" if os.environ.get("ORCA_CHECK_LAYOUT") == "laptop" else "Insert"
    said = press(speech, "%s+T (Orca: the time)" % modifier, modifier + "+t", t["time"])
    if any(re.search(t["hint"], line) for line in said) and not RECORD:
        failures.append("%s+T reached the game: %r" % (modifier, said))
    press(speech, "Space (a move)", "space", cell(4, 6))
    press(speech, "Down", "Down", cell(5, 6))
    press(speech, "Down", "Down", cell(6, 6))
    press(speech, "Left", "Left", cell(6, 5))
    told.extend(press(speech, "Space (solves level 1)", "space", t["result"], timeout=40))
    told.extend(press(speech, "Enter (closes the result)", "Return", t["next"], timeout=40))
    # What the game announces is said without a role word after it.
    for line in told:
        if re.search(LABEL_ROLE, line) and not RECORD:
            failures.append("an announcement ended in the label's role word: %r" % line)
    # Without a window manager nobody gives the main window back the
    # keyboard when the dialog closes; a window manager would.
    xdotool("search", "--sync", "--name", "^Prismatika$", "windowfocus", "--sync")
    press(speech, "U (level overview)", "u", r"Levelübersicht|Level [Oo]verview")
    # The overview opens at level 2, the level under way.
    for label, key, level in (("Down", "Down", 12), ("Down", "Down", 22), ("Right", "Right", 23), ("Up", "Up", 13)):
        said = press(speech, label, key, r"Level %d: " % level)
        # One level per arrow: Orca reads a table's whole row (its setting
        # "read full row") and names column headers, a list's item alone.
        levels = [line for line in said if re.search(r"(^| )Level \d+: ", line)]
        if len(levels) != 1 and not RECORD:
            failures.append("%s in the overview: expected one level, Orca said %r" % (label, said))
        if any(re.search(t["header"], line) for line in said) and not RECORD:
            failures.append("%s in the overview: a column header was named: %r" % (label, said))
    press(speech, "Escape", "Escape", None)
    xdotool("search", "--sync", "--name", "^Prismatika$", "windowfocus", "--sync")
    # F1, and the help window given the keyboard as a window manager would.
    speech.settle(quiet=0.5, timeout=5)
    xdotool("key", "--clearmodifiers", "F1")
    if not focus_window(t["help"]):
        failures.append("F1: no help window could be given the keyboard")
    found = RECORD or speech.wait(t["help heading"], 20)
    said = speech.settle(quiet=1.2, timeout=20)
    print("  %-28s -> %s" % ("F1 (help)", " | ".join(said) if said else "(silent)"), flush=True)
    if not found:
        failures.append("F1: expected /%s/, Orca said %r" % (t["help heading"], said))
    press(speech, "Down", "Down", t["help contents"])
    press(speech, "Down", "Down", t["help heading 2"])
    press(speech, "Down", "Down", t["help line"])
    said += press(speech, "Tab (a link)", "Tab", t["help link"])
    said += press(speech, "Enter (follows it)", "Return", t["help heading 2"])
    if any(re.search("[\ufdd0\ufdd1]", line) for line in said) and not RECORD:
        failures.append("the help spoke a marker character: %r" % said)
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
