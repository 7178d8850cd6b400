"""The checks behind replay_flight.sh (JSON lines are easier to compare here than in bash)."""
import json
import os
import shutil
import subprocess
import sys
import tempfile

SIM = sys.argv[1]
WORK = tempfile.mkdtemp()

# The same moments of flight time in both flights: each script starts its flight identically.
# The steered one is paused once after its last rocket dump: a paused frame moves nothing.
START = "frames 2\nclick WS_MenuMain.On_StartGame\nwait 0.32\n"
STEERED = START + """wait 2
press 0.2 0.5
wait 0.7
release
dump rocket
wait 1.5
key right down
wait 1.2
key right up
dump rocket
wait 2
press 0.8 0.5
wait 0.5
press 0.5 0.5
wait 0.3
release
dump rocket
wait 3
dump rocket
wait 2
key escape down
frames 1
key escape up
wait 1
key escape down
frames 1
key escape up
dump scene
wait 38
dump GP_PanelMenu
dump GLB_PlayerInfo
dump GLB_Records
click GP_MenuControl.OnClick_MainMenu
wait 0.4
frames 2
click WS_MenuMain.OnClick_Records
wait 0.4
click WS_MenuRecords.OnClick_TopRecords
frames 2
click BestFlightWatch.OnClick_Watch
wait 0.4
wait 40
dump GP_PanelMenu
dump GLB_PlayerInfo
dump GLB_Records
key escape down
frames 1
key escape up
wait 0.5
frames 2
dump scene
"""
# The second flight waits exactly as long between its dumps, steering nothing.
UNSTEERED = START + """wait 2.7
dump ghost
wait 2.7
dump ghost
wait 2.8
dump ghost
wait 3
dump ghost
screenshot {shot}
wait 40
dump ghost
dump WS_GamePlay
"""


def fail(message):
    print("FAIL:", message)
    shutil.rmtree(WORK, ignore_errors=True)
    sys.exit(1)


def run(args, script="", code=0):
    proc = subprocess.run([SIM] + args + ["-"], input=script, capture_output=True, text=True, timeout=300)
    if proc.returncode != code:
        fail(f"{args} exited with {proc.returncode}, not {code}: {proc.stderr[-2000:]}")
    return [json.loads(line) for line in proc.stdout.splitlines() if line.startswith("{")], proc.stderr


def dumps(lines, target):
    return [d for d in lines if d.get("dump") == target]


def tally(panel):
    return {"MaxHeight": panel["MaxHeight"], "EnemiesHit": panel["EnemiesDestroyed"], "DamageTaken": panel["DmgTaken"],
            "CoinsCollected": panel["CoinsTotal"]}


data = os.path.join(WORK, "data")
first, _ = run(["--data-dir", data], STEERED)
rockets = dumps(first, "rocket")
panel = dumps(first, "GP_PanelMenu")[0]
record = os.path.join(data, "best-flight.rec")
if not os.path.isfile(record):
    fail("the flight left no best-flight.rec")
if dumps(first, "scene")[0]["timeScale"] != 1:
    fail("the flight was not resumed after its pause")
if len({(r["x"], r["rotation"]) for r in rockets}) < 3:
    fail(f"the first flight was not steered: {rockets}")

# WATCH on the records screen, in the same run after the flight and two menus, shows the flight
# again; Escape leaves it for the records screen.
watched = dumps(first, "GP_PanelMenu")[1]
if tally(watched) != tally(panel):
    fail(f"WATCH showed {tally(watched)}, the flight {tally(panel)}")
for service in ("GLB_PlayerInfo", "GLB_Records"):
    before, after = [{k: v for k, v in d.items() if k not in ("frame", "time")} for d in dumps(first, service)]
    if before != after:
        fail(f"watching a flight changed {service}: {before} became {after}")
if dumps(first, "scene")[-1]["index"] != 3:
    fail("Escape did not leave the replay for the records screen")

# The replay, headless, in a fresh process: the tally's figures to the last digit.
replayed, _ = run(["--replay", record])
line = [d for d in replayed if "replay" in d][-1]
if not line["matches"] or not line["samePlace"]:
    fail(f"the replay differs from its record: {line}")
for key, value in tally(panel).items():
    if line[key] != value:
        fail(f"the replay's {key} is {line[key]}, the flight's tally showed {value}")

# The next flight on the same folder: its ghost is where the rocket was at the same flight time.
shot = os.path.join(WORK, "ghost.png")
second, _ = run(["--data-dir", data], UNSTEERED.format(shot=shot))
ghosts = dumps(second, "ghost")
for rocket, ghost in zip(rockets, ghosts):
    if not ghost["visible"] or (ghost["x"], ghost["y"], ghost["rotation"]) != (rocket["x"], rocket["y"], rocket["rotation"]):
        fail(f"the ghost {ghost} is not where the rocket was {rocket}")
if not ghosts[-1]["ended"] or ghosts[-1]["visible"]:
    fail(f"the ghost did not end where the best flight ended: {ghosts[-1]}")

# A record damaged at one byte: refused with a clear message; in the data folder it is moved
# aside, the flight has no ghost, and a new best flight is kept beside the damaged one.
damaged = os.path.join(WORK, "damaged.rec")
with open(record, "rb") as f:
    raw = bytearray(f.read())
raw[len(raw) // 2] ^= 0x10
with open(damaged, "wb") as f:
    f.write(raw)
_, err = run(["--replay", damaged], code=2)
if "damaged flight record" not in err:
    fail(f"a damaged record is refused with: {err}")
data2 = os.path.join(WORK, "data2")
os.makedirs(data2)
shutil.copy(damaged, os.path.join(data2, "best-flight.rec"))
third, _ = run(["--data-dir", data2], UNSTEERED.format(shot=os.path.join(WORK, "none.png")) + "dump files\n")
if any(g["visible"] for g in dumps(third, "ghost")):
    fail("a damaged record still flew a ghost")
if dumps(third, "WS_GamePlay")[-1]["CanPlay"]:
    fail("the flight beside a damaged record never ended")
files = dumps(third, "files")[-1]
if "best-flight.rec.unreadable-1" not in files or "best-flight.rec" not in files:
    fail(f"the damaged record was not set aside and replaced: {files}")

# The ghost switch, off, stays off in the next run, and that flight has no ghost.
run(["--data-dir", data], "frames 2\nclick GhostSwitch.OnClick_Ghost\nframes 1\n")
fourth, _ = run(["--data-dir", data], "frames 2\nexpect GhostSwitch enabled == false\n" +
                UNSTEERED.format(shot=os.path.join(WORK, "off.png")).replace("frames 2\n", "", 1))
if any(g["visible"] for g in dumps(fourth, "ghost")):
    fail("the ghost flew though it was switched off")

shutil.rmtree(WORK, ignore_errors=True)
print("replay_flight: passed")
