#!/usr/bin/env python3
"""Flies a flight through skyward-sim and writes it down as a driver script.

    autopilot.py SKYWARD_SIM TEMPLATE OUT.sim [--data-dir DIR] [--seed N]

A fresh profile cannot climb past the first birds, and even the best one only reaches the upper
bands if it dodges the enemies and catches fuel bonuses on the way. Nobody can steer that by hand
in a script, and touches recorded once stop fitting as soon as the game changes, so run-scenario
has this pilot fly every NAME.sim.in anew: it drives the real game over a pipe, every tenth of a
second reads the rocket and every spawned object, tries a fan of headings a few seconds ahead, and
turns towards the one that climbs without touching an enemy, black cloud or black hole, picking up
fuel or repair when they run low. The game is deterministic for a seed, so the recorded touches
replay the same flight.

TEMPLATE holds the script's checks. Lines before the first `@` line run first (they start the
flight). A line `@ H` starts a block that is put into the flight at the first moment the rocket's
rounded height is H or more; blocks come in ascending H. A line `@ end` starts the block that
runs once the last of them has run (the recording ends there). The blocks also run while flying, so a failing check stops the recording.
DIR holds the data folder the scenario starts from, as run-scenario prepares it (for example
`skyward-make-save world_high_stages.data/player.sav.txt DIR`); the flight runs in a copy of it.
"""
import argparse
import json
import math
import shutil
import subprocess
import sys
import tempfile

STEP_FRAMES = 6      # one decision every 6 frames (0.1 s at 60 fps)
HORIZON_STEPS = 15   # each heading is followed for 15 x 0.2 s
STEP_SECONDS = 0.2
TURN_PER_STEP = 16   # degrees the nose turns in 0.2 s at the best wings
NEAR = 16.0          # objects farther than this cannot be met within the horizon
# Rough reach of each kind, in world units, for the prediction only.
REACH = {"Enemy": 1.0, "BlackHole": 1.1, "BlackCloud": 1.2, "Fuel": 0.6, "Health": 0.6}
WIDE_ENEMIES = ("Blimp", "Airplane", "Satellite")


def parse_template(path):
    prelude, blocks, end = [], [], []
    current = prelude
    for line in open(path).read().splitlines():
        words = line.split()
        if len(words) == 2 and words[0] == "@":
            if words[1] == "end":
                current = end
            else:
                current = []
                blocks.append((int(words[1]), current))
            continue
        current.append(line)
    heights = [h for h, _ in blocks]
    if heights != sorted(heights):
        raise SystemExit("autopilot: blocks must come in ascending height")
    return prelude, blocks, end


class Sim:
    def __init__(self, args):
        self.work = tempfile.mkdtemp(prefix="autopilot-")
        data = self.work + "/data"
        if args.data_dir:
            shutil.copytree(args.data_dir, data)
        cmd = [args.sim, "--seed", str(args.seed), "--data-dir", data]
        self.p = subprocess.Popen(cmd + ["-"], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)
        self.script = []
        self.label = "the start"

    def send(self, line, record=True):
        self.p.stdin.write(line + "\n")
        self.p.stdin.flush()
        if record:
            self.script.append(line)

    def run_block(self, lines, label):
        self.label = label
        for line in lines:
            self.send(line)
        # A marker dump tells us the block has run (and that no check stopped the driver).
        self.dump("scene")

    def dump(self, target):
        self.send("dump " + target, record=False)
        while True:
            line = self.p.stdout.readline()
            if not line:
                raise SystemExit("autopilot: the driver stopped in the block of %s (a check failed?); its message "
                                 "names the line as fed to it, counting the pilot's own lines" % self.label)
            if line.startswith('{"dump":"%s"' % target):
                return json.loads(line)


def choose_heading(rocket, play, objects):
    speed = math.hypot(rocket["vx"], rocket["vy"]) or 4.8
    want_fuel = play["Fuel"] < play["MaxFuel"] - play["FuelAdd"]
    want_repair = play["Health"] < play["MaxHealth"] - play["HealthAddValue"]
    best = None
    for target in range(-80, 81, 10):
        cost = -25 * math.cos(math.radians(target))
        x, y, heading = rocket["x"], rocket["y"], rocket["rotation"]
        for k in range(1, HORIZON_STEPS + 1):
            heading += max(-TURN_PER_STEP, min(TURN_PER_STEP, target - heading))
            x -= math.sin(math.radians(heading)) * speed * STEP_SECONDS
            y += math.cos(math.radians(heading)) * speed * STEP_SECONDS
            t = k * STEP_SECONDS
            weight = 1.0 / (1 + 0.3 * t)
            for tag, ox, oy, vx, vy, hit, reach in objects:
                if math.hypot(ox + vx * t - x, (oy + vy * t - y) * 0.8) >= reach + 0.6:
                    continue
                if tag == "Enemy":
                    cost += 400 * weight * (1 + hit / 10)
                elif tag in ("BlackHole", "BlackCloud"):
                    cost += 60 * weight
                elif tag == "Fuel" and want_fuel:
                    cost -= 150 * weight
                elif tag == "Health" and want_repair:
                    cost -= 100 * weight
        if best is None or cost < best[0]:
            best = (cost, target)
    return best[1]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("sim")
    ap.add_argument("template")
    ap.add_argument("out")
    ap.add_argument("--data-dir")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--max-seconds", type=float, default=400)
    args = ap.parse_args()
    prelude, blocks, end = parse_template(args.template)

    sim = Sim(args)
    sim.run_block(prelude, "the start")
    previous, pressed, frames, seconds = None, None, 0, 0.0
    while blocks and seconds < args.max_seconds:
        rocket, play = sim.dump("rocket"), sim.dump("WS_GamePlay")
        spawned = sim.dump("spawned")["objects"]
        if not rocket["active"]:
            break
        height = round(rocket["y"])  # halves to even, as the game rounds
        while blocks and height >= blocks[0][0]:
            if frames:
                sim.script.append("frames %d" % frames)
                frames = 0
            block_height, block = blocks.pop(0)
            sim.run_block(block, "height %d" % block_height)
        objects = []
        for i, o in enumerate(spawned):
            if not o["activeInScene"] or o["tag"] not in REACH:
                continue
            if math.hypot(o["x"] - rocket["x"], o["y"] - rocket["y"]) > NEAR:
                continue
            vx = vy = 0.0
            if previous is not None:
                dx, dy = o["x"] - previous[i]["x"], o["y"] - previous[i]["y"]
                if abs(dx) < 2 and abs(dy) < 2:  # a jump is a placement, not motion
                    vx, vy = dx * 60 / STEP_FRAMES, dy * 60 / STEP_FRAMES
            reach = 1.4 if o["name"].startswith(tuple("Enemy_" + w for w in WIDE_ENEMIES)) else REACH[o["tag"]]
            objects.append((o["tag"], o["x"], o["y"], vx, vy, o.get("hitValue", 0), reach * max(1.0, abs(o["scaleX"]))))
        previous = spawned
        target = choose_heading(rocket, play, objects)
        want = "left" if target > rocket["rotation"] + 4 else "right" if target < rocket["rotation"] - 4 else None
        if want != pressed:
            if frames:
                sim.script.append("frames %d" % frames)
                frames = 0
            sim.send({"left": "press 0.1 0.5", "right": "press 0.9 0.5", None: "release"}[want])
            pressed = want
        sim.send("frames %d" % STEP_FRAMES, record=False)
        frames += STEP_FRAMES
        seconds += STEP_FRAMES / 60
    if frames:
        sim.script.append("frames %d" % frames)
    if blocks:
        print("autopilot: the flight ended at height %d before reaching %d" % (round(rocket["y"]), blocks[0][0]),
              file=sys.stderr)
    if pressed:
        sim.send("release")
    sim.run_block(end, "the end")
    sim.send("quit", record=False)
    sim.p.wait()
    shutil.rmtree(sim.work, ignore_errors=True)
    with open(args.out, "w") as out:
        out.write("# Flown and recorded by autopilot.py from %s.\n" % args.template.split("/")[-1])
        out.write("\n".join(sim.script) + "\n")
    return 1 if blocks else 0


if __name__ == "__main__":
    sys.exit(main())
