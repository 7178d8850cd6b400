#!/usr/bin/env python3
"""Every text of every screen and panel stays inside its box at three window sizes.

    every_text_fits.py SKYWARD_SIM SKYWARD_MAKE_SAVE

Runs the menu walk on a fresh profile and on one with every upgrade at its maximum, and the
flight walk on a fresh profile, each at 1080x1920, 540x960 and 480x854, and lists every text
whose `fits` is false in a `dump ui`.
"""
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SIZES = ["1080x1920", "540x960", "480x854"]
MAXED = "player.sav.txt", """# every rocket line at 20, every bonus line at 10, coins to spare
TotalCoins 123456
rocketSpeed 20
rocketBoost 20
rocketWings 20
rocketShield 20
rocketFuelTank 20
rocketFuelConsumption 20
rocketCloudField 20
itemCoins 10
itemFuel 10
itemRepair 10
"""
RUNS = [("menus.sim", None), ("menus.sim", MAXED), ("flights.sim", None)]


def run(sim, make_save, script, save, size):
    with tempfile.TemporaryDirectory() as data:
        if save:
            description = os.path.join(data, save[0])
            with open(description, "w") as f:
                f.write(save[1])
            subprocess.run([make_save, description, data], check=True)
            os.remove(description)
        done = subprocess.run([sim, "--data-dir", data, "--size", size, os.path.join(HERE, script)],
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if done.returncode != 0:
        return [f"{script} at {size} failed ({done.returncode}): {done.stderr.strip()[-400:]}"], 0
    faults, dumps = [], 0
    for line in done.stdout.splitlines():
        d = json.loads(line)
        if d.get("dump") != "ui":
            continue
        dumps += 1
        for t in d["texts"]:
            if "fits" not in t:
                faults.append(f"{script} at {size}: {t['name']} has no fits field")
            elif not t["fits"]:
                faults.append(f"{script}{' (maxed)' if save else ''} at {size}, frame {d['frame']}: "
                              f"{t['name']} {t['text']!r} does not fit")
    if dumps == 0:
        faults.append(f"{script} at {size} dumped no screen")
    return faults, dumps


def main():
    sim, make_save = sys.argv[1], sys.argv[2]
    faults, screens = [], 0
    for script, save in RUNS:
        for size in SIZES:
            f, n = run(sim, make_save, script, save, size)
            faults += f
            screens += n
    for f in faults:
        print(f)
    print(f"{screens} screens looked at, {len(faults)} texts out of their boxes")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
