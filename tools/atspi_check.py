#!/usr/bin/python3
"""What a screen-reader user hears on the road "launch, goal, scorer, goal kind, take a goal back,
back to the menu", driven by keys only, through a real AT-SPI client.

Run it on a headless X server with its own session bus (Debian: at-spi2-core, python3-pyatspi,
xdotool, xvfb):

    dbus-run-session -- xvfb-run -a -s "-screen 0 1024x768x24" \\
        /usr/bin/python3 tools/atspi_check.py build/golazium season

The program runs on a copy of the season in a temporary folder. Every focus move is printed as a
screen reader would present it (name, role, description), and every change of the help line.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

program, season = sys.argv[1], sys.argv[2]
work = tempfile.mkdtemp(prefix="golazium-atspi-")
for name in os.listdir(season):
    shutil.copy(os.path.join(season, name), work)
shutil.copy(program, work)
env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", QT_QPA_PLATFORM="xcb")
app = subprocess.Popen([os.path.join(work, "golazium")], env=env, cwd=work,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

heard = []
focused = {"name": ""}


def say(line):
    heard.append(line)
    print(line, flush=True)


def on_event(event):
    source = event.source
    try:
        role = source.getRoleName()
        name = source.name
    except Exception:
        return
    if event.type.startswith("object:state-changed:focused") and event.detail1 == 1:
        focused["name"] = name
        description = source.description
        say("focus: %s, %s%s" % (name, role, (" -- " + description) if description else ""))
    elif event.type.startswith("object:property-change:accessible-name") and role == "status bar":
        say("help line: %s" % (name or "(empty)"))
    elif event.type.startswith("object:text-changed:insert") and role == "status bar":
        say("help line text inserted: %s" % event.any_data)


for kind in ("object:state-changed:focused", "object:property-change:accessible-name",
             "object:text-changed:insert"):
    pyatspi.Registry.registerEventListener(on_event, kind)


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers"] + list(keys), check=False)


def tab_to(name, limit=80):
    for _ in range(limit):
        if focused["name"] == name:
            return True
        key("Tab")
        pump(0.15)
    return focused["name"] == name


def pump(seconds):
    end = time.time() + seconds
    ctx = GLib.MainContext.default()
    while time.time() < end:
        while ctx.pending():
            ctx.iteration(False)
        time.sleep(0.01)


def road():
    # The pointer away from the window, the keyboard to it (no window manager here).
    subprocess.run(["xdotool", "mousemove", "0", "0"], check=False)
    for _ in range(50):
        pump(0.2)
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "golazium"],
                               capture_output=True, text=True).stdout.split()
        if found:
            subprocess.run(["xdotool", "windowfocus", "--sync", found[0]], check=False)
            break
    pump(2)
    say("-- Tab to the launch")
    tab_to("Lancement de la journée n° 1")
    say("-- Return: launch")
    key("Return"); pump(1.5)
    say("-- Space: a goal")
    key("space"); pump(1.5)
    say("-- Down, Down, Return: the scorer")
    key("Down"); pump(0.3); key("Down"); pump(0.3); key("Return"); pump(1)
    say("-- Down, Space: the kind of goal")
    key("Down"); pump(0.3); key("space"); pump(1)
    say("-- Right, keypad Enter: the goal taken back")
    key("Right"); pump(0.3); key("KP_Enter"); pump(1.5)
    say("-- Tab to the return, keypad Enter: back to the menu")
    tab_to("Retour au menu")
    key("KP_Enter"); pump(1.5)
    say("-- the pointer onto 'Coupes d'europe', then onto the menu's own background")
    entry = find("Coupes d'europe")
    if entry is not None:
        box = entry.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        pointer(box.x + box.width // 2, box.y + box.height // 2)
        pointer(box.x + box.width // 2, box.y + box.height + 1)  # the gap below it: the menu itself


def find(name):
    for desktop_app in pyatspi.Registry.getDesktop(0):
        if desktop_app is not None and desktop_app.name == "golazium":
            return pyatspi.findDescendant(desktop_app, lambda a: a is not None and a.name == name)
    return None


def pointer(x, y):
    subprocess.run(["xdotool", "mousemove", str(x), str(y)], check=False)
    pump(0.8)


try:
    road()
finally:
    app.terminate()
    try:
        app.wait(10)
    except subprocess.TimeoutExpired:
        app.kill()
    shutil.rmtree(work, ignore_errors=True)
