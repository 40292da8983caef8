#!/usr/bin/python3
"""Reads the running game's accessible tree through AT-SPI, as a screen
reader does: every button has a name, the board tells the cell under its
cursor as the cursor moves, and the points are text after a move.

Run by atspi_check.sh, which starts the display, the accessibility bus and
the game. Keys go to the game through xdotool."""

import re
import subprocess
import sys
import time

import pyatspi


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def find_app(name, timeout=40.0):
    end = time.time() + timeout
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    seen = [app.name for app in pyatspi.Registry.getDesktop(0) if app is not None]
    fail("no application %r on the accessibility bus, only %r" % (name, seen))


def walk(node, depth=0):
    yield node
    if depth > 30:
        return
    for child in node:
        if child is not None:
            yield from walk(child, depth + 1)


def find(app, predicate, what, timeout=10.0):
    end = time.time() + timeout
    while time.time() < end:
        for node in walk(app):
            if predicate(node):
                return node
        time.sleep(0.2)
    fail("nothing found: " + what)


def wait_for(read, pattern, what, timeout=10.0):
    end = time.time() + timeout
    text = None
    while time.time() < end:
        text = read()
        if re.search(pattern, text or ""):
            return text
        time.sleep(0.1)
    fail("%s: expected /%s/, read %r" % (what, pattern, text))


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)


def main():
    app = find_app(sys.argv[1])
    frame = find(app, lambda n: n is not app and n.name == "Prismatika", "main window")
    if "-v" in sys.argv:
        for node in walk(frame):
            print("  %s %r %r" % (node.getRoleName(), node.name, node.description))

    buttons = [n for n in walk(frame) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    if len(buttons) < 6:
        fail("only %d buttons in the main window" % len(buttons))
    for button in buttons:
        if not button.name.strip():
            fail("a button without a name")
    print("buttons: " + ", ".join(b.name for b in buttons))

    board = find(frame, lambda n: n.name.startswith("Spielfeld"), "the board")
    print("board: " + board.name)
    score = find(frame, lambda n: n.name.startswith("Level ") and "Punkte" in n.name, "the score panel")
    print("score: " + score.name)
    goal = find(frame, lambda n: n.name == "Zielbild", "the goal picture")
    print("goal: " + goal.description)

    # No window manager gives the window the keyboard: take it.
    subprocess.run(["xdotool", "search", "--sync", "--name", "^Prismatika$", "windowfocus", "--sync"],
                   check=True, stdout=subprocess.DEVNULL)
    # The focus starts on "Neues Spiel"; Shift+Tab leads to the board.
    keys("shift+Tab")
    keys("Up")
    wait_for(lambda: board.name, r"Zeile 5, Spalte 5: ", "first arrow")
    keys("Up", "Left")
    text = wait_for(lambda: board.name, r"Zeile 4, Spalte 4: Stein mit Pfeil", "two steps")
    print("cursor: " + text)
    keys("space")
    text = wait_for(lambda: score.name, r"Punkte 11\d\d,", "points after a move")
    print("after a move: " + text)
    print("board after the move: " + board.name)
    print("PASS")


if __name__ == "__main__":
    main()
