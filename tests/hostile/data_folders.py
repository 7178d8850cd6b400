#!/usr/bin/env python3
"""The real game, through skyward-sim, on data folders that a hostile environment hands it.

    data_folders.py SKYWARD_SIM

Every row plants one thing where a save file should be (or makes the whole folder hostile) in a
folder that otherwise holds a player's good progress, then starts the game, flies a flight to its
end and quits. Each row expects the same: the game starts and keeps running (the script finishes
in time), the good files are read as they were, nothing good is written over, and whatever was
planted is kept beside as NAME.unreadable-1, just as it was. Rows about permissions run the game
as the ordinary user `nobody` when the test runs as root, which no permission stops.

A last check starts a second driver on a folder that a running one holds: it exits 2 with a
clear error and touches nothing.
"""
import json
import os
import shutil
import stat
import subprocess
import sys
import tempfile

TIMEOUT = 120  # seconds of real time for a 40-second flight on the virtual clock

FLIGHT = """frames 2
dump GLB_PlayerInfo
dump GLB_Records
click WS_MenuMain.On_StartGame
wait 40
dump GLB_PlayerInfo
dump GLB_Records
quit
"""


def run(sim, folder, as_nobody=False):
    """Runs the flight; the dumps, or a failure message."""
    command = [sim, "--data-dir", folder, "-"]
    if as_nobody and os.geteuid() == 0:
        # Root writes into a read-only folder regardless, so the game runs as an ordinary user.
        command = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"] + command
    try:
        done = subprocess.run(command, input=FLIGHT, capture_output=True, text=True, timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        return None, f"still running after {TIMEOUT} s"
    if done.returncode != 0:
        return None, f"exit {done.returncode}: {done.stderr.strip()[-400:]}"
    dumps = [json.loads(line) for line in done.stdout.splitlines() if line.startswith("{")]
    return dumps, None


def snapshot(folder):
    """Every name in the folder with its kind and content (a file's bytes, a link's target)."""
    out = {}
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        info = os.lstat(path)
        if stat.S_ISLNK(info.st_mode):
            out[name] = ("link", os.readlink(path))
        elif stat.S_ISDIR(info.st_mode):
            out[name] = ("folder", tuple(sorted(os.listdir(path))))
        elif stat.S_ISFIFO(info.st_mode):
            out[name] = ("pipe", None)
        elif info.st_size > 1 << 20:
            out[name] = ("large file", info.st_size)
        else:
            with open(path, "rb") as f:
                out[name] = ("file", f.read())
    return out


def is_save(folder, name):
    path = os.path.join(folder, name)
    return os.path.isfile(path) and not os.path.islink(path) and 0 < os.path.getsize(path) < 4096


# What to plant at `path`, the place of a save file; `good` holds the good files by name.
def plant_pipe(path, good):
    os.mkfifo(path)


def plant_folder(path, good):
    os.mkdir(path)
    with open(os.path.join(path, "inside.txt"), "w") as f:
        f.write("a folder where a file should be\n")


def plant_device_link(path, good):
    os.symlink("/dev/zero", path)


def plant_sparse_gigabyte(path, good):
    with open(path, "wb") as f:
        f.truncate(1 << 30)


def plant_unreadable(path, good):
    with open(path, "wb") as f:
        f.write(good[os.path.basename(path)])
    os.chmod(path, 0)


# name, the save file it replaces (None: the whole folder is the hostile part), what to plant
ROWS = [
    ("a named pipe at the player file", "player.sav", plant_pipe),
    ("a folder at the records file", "records.sav", plant_folder),
    ("a link to an endless device at the options file", "options.sav", plant_device_link),
    ("a sparse file of 1 GB at the player file", "player.sav", plant_sparse_gigabyte),
    ("a player file the game may not read", "player.sav", plant_unreadable),
    ("a read-only folder", None, None),
    ("a missing folder", None, None),
]
# Rows whose point is a permission, which root does not need: the game runs as an ordinary user.
AS_ORDINARY_USER = {"a player file the game may not read", "a read-only folder"}
# A file the system refuses to read says nothing about its content: it stays where it is and is
# not saved over.
LEFT_IN_PLACE = {"a player file the game may not read"}


def check_row(sim, base, good, seed, name, target, plant):
    """Failures of one row, as a list of messages."""
    work = tempfile.mkdtemp(dir=base)
    os.chmod(work, 0o755)
    folder = os.path.join(work, "data")
    if name != "a missing folder":
        os.mkdir(folder)
        for file_name, content in good.items():
            with open(os.path.join(folder, file_name), "wb") as f:
                f.write(content)
        if target:
            os.remove(os.path.join(folder, target))
            plant(os.path.join(folder, target), good)
    planted = snapshot(folder).get(target) if target else None
    read_only = name == "a read-only folder"
    if read_only:
        os.chmod(folder, 0o555)
    elif name in AS_ORDINARY_USER:
        os.chmod(folder, 0o777)
    if name == "a missing folder":
        folder = os.path.join(folder, "deeper")
    before = snapshot(folder) if os.path.isdir(folder) else {}

    dumps, failure = run(sim, folder, as_nobody=name in AS_ORDINARY_USER)
    if read_only:
        os.chmod(folder, 0o755)
        # No lock can be made there, so a second game could save over this one: it does not start.
        errors = []
        if not failure or "cannot use the data folder" not in failure:
            errors.append(f"the game ran on a folder it cannot lock: {failure or 'it started'}")
        if snapshot(folder) != before:
            errors.append(f"the read-only folder changed: {sorted(before)} -> {sorted(snapshot(folder))}")
        return errors
    if failure:
        return [failure]
    errors = []
    after = snapshot(folder)
    start_profile, start_records, end_profile = dumps[0], dumps[1], dumps[2]
    fresh = name == "a missing folder"

    # The good files were read as they were.
    if target != "player.sav" and not fresh and start_profile["TotalCoins"] != seed["coins"]:
        errors.append(f"the profile started with {start_profile['TotalCoins']} coins, not {seed['coins']}")
    if target != "records.sav" and not fresh and start_records["MaxHightReached"] != seed["height"]:
        errors.append(f"the height record started at {start_records['MaxHightReached']}, not {seed['height']}")
    # What was planted is kept beside, as it was.
    if target in good and name in LEFT_IN_PLACE:
        if after.get(target) != planted or target + ".unreadable-1" in after:
            errors.append(f"{target}, which could not be read, was moved or saved over")
    elif target:
        kept = after.get(target + ".unreadable-1")
        if kept != planted:
            errors.append(f"{target}.unreadable-1 is {kept and kept[0]}, not the planted {planted[0]}")
        if not is_save(folder, target):
            errors.append(f"{target} was not saved anew after it was moved aside")
    # The flight's end saved the profile with its coins added.
    if name not in LEFT_IN_PLACE and not is_save(folder, "player.sav"):
        errors.append("no player file after the flight")
    if end_profile["TotalCoins"] <= start_profile["TotalCoins"]:
        errors.append("the flight credited no coins")
    for file_name in good:
        if file_name != target and not is_save(folder, file_name):
            errors.append(f"{file_name} is no longer a save file")
    leftovers = [n for n in after if ".tmp-" in n]
    if leftovers:
        errors.append(f"temporary files left: {leftovers}")
    return errors


def check_save_notice(sim, base):
    """A save that cannot be made is told on screen: a damaged options file that cannot be moved
    aside (every copy's name is taken) keeps every options save from going through."""
    folder = tempfile.mkdtemp(dir=base)
    with open(os.path.join(folder, "options.sav"), "wb") as f:
        f.write(b"damaged")
    for n in range(1, 1001):
        open(os.path.join(folder, f"options.sav.unreadable-{n}"), "wb").close()
    script = "frames 2\nclick WS_MenuMain.On_Music_Manage\nframes 2\ndump ui\nwait 8\ndump ui\nquit\n"
    done = subprocess.run([sim, "--data-dir", folder, "-"], input=script, capture_output=True, text=True,
                          timeout=TIMEOUT)
    if done.returncode != 0:
        return [f"exit {done.returncode}: {done.stderr.strip()[-400:]}"]
    dumps = [json.loads(line) for line in done.stdout.splitlines() if line.startswith("{")]
    shown = [[t["text"] for t in d["texts"] if t["text"].startswith("Progress could not be saved")] for d in dumps]
    errors = []
    if shown[0] != ["Progress could not be saved: the folder holds too many set-aside copies of options.sav"]:
        errors.append(f"the notice after the failed save: {shown[0]}")
    if shown[1]:
        errors.append("the notice is still up after eight seconds")
    with open(os.path.join(folder, "options.sav"), "rb") as f:
        if f.read() != b"damaged":
            errors.append("the damaged options file was saved over")
    return errors


def check_second_instance(sim, base):
    folder = tempfile.mkdtemp(dir=base)
    first = subprocess.Popen([sim, "--data-dir", folder, "-"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL, text=True)
    try:
        first.stdin.write("frames 2\ndump scene\n")
        first.stdin.flush()
        first.stdout.readline()  # running, and holding the folder
        before = snapshot(folder)
        times = {n: os.lstat(os.path.join(folder, n)).st_mtime_ns for n in before}
        second = subprocess.run([sim, "--data-dir", folder, "-"], input="frames 2\nquit\n", capture_output=True,
                                text=True, timeout=TIMEOUT)
        errors = []
        if second.returncode != 2:
            errors.append(f"the second driver exited {second.returncode}, not 2")
        if "another running instance" not in second.stderr:
            errors.append(f"unclear error: {second.stderr.strip()!r}")
        after = snapshot(folder)
        if after != before or {n: os.lstat(os.path.join(folder, n)).st_mtime_ns for n in after} != times:
            errors.append("the second driver touched the folder")
        return errors
    finally:
        first.stdin.write("quit\n")
        first.stdin.close()
        first.wait(timeout=TIMEOUT)


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    sim = os.path.realpath(sys.argv[1])
    base = tempfile.mkdtemp(prefix="skyward-hostile-")
    os.chmod(base, 0o755)
    try:
        # A player's good progress: what one flight from a fresh install saves.
        seed_folder = os.path.join(base, "seed")
        dumps, failure = run(sim, seed_folder)
        if failure:
            print(f"the seed flight failed: {failure}")
            return 1
        good = {}
        for file_name in ("player.sav", "records.sav", "options.sav"):
            with open(os.path.join(seed_folder, file_name), "rb") as f:
                good[file_name] = f.read()
        seed = {"coins": dumps[2]["TotalCoins"], "height": dumps[3]["MaxHightReached"]}

        failed = 0
        for name, target, plant in ROWS:
            errors = check_row(sim, base, good, seed, name, target, plant)
            print(("ok     " if not errors else "FAILED ") + name)
            for error in errors:
                print("       " + error)
            failed += bool(errors)
        checks = [(check_second_instance, "a second driver on a folder in use"),
                  (check_save_notice, "a save that cannot be made is told on screen")]
        for check, name in checks:
            errors = check(sim, base)
            print(("ok     " if not errors else "FAILED ") + name)
            for error in errors:
                print("       " + error)
            failed += bool(errors)
        total = len(ROWS) + len(checks)
        print(f"{total - failed} passed, {failed} failed")
        return 1 if failed else 0
    finally:
        for root, dirs, _ in os.walk(base):
            for d in dirs:
                os.chmod(os.path.join(root, d), 0o755)
        shutil.rmtree(base, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
