#!/usr/bin/env bash
# End to end: a second game started on the data folder of a running one says so on the terminal
# and in a message box, and once the box is closed from the keyboard it exits without touching
# any file. The first game plays on.
set -euo pipefail
game="$1"
out="${2:-$(mktemp -d)}"
mkdir -p "$out"
source "$(dirname "$0")/session.bash"

start_display
scratch_home
data="$XDG_DATA_HOME/Skyward/Skyward"
SDL_AUDIODRIVER=dummy "$game" >"$out/first.log" 2>&1 &
first=$!
pids+=("$first")
for _ in $(seq 1 100); do
  xdotool search --name '^Skyward$' >/dev/null 2>&1 && [ -e "$data/options.sav" ] && break
  sleep 0.1
done
[ -e "$data/options.sav" ] || { echo "e2e: the first game never started"; cat "$out/first.log"; exit 1; }

listing() { (cd "$data" && find . -printf '%p %s %T@\n' | sort); }
before="$(listing)"

SDL_AUDIODRIVER=dummy "$game" >"$out/second.log" 2>&1 &
second=$!
pids+=("$second")
# Where the X fonts for it are installed the message box comes up and waits for the player:
# focus it and press Enter as a player would. SDL centres it across and a third of the way down,
# so a third of the screen's height is inside it however tall it is.
for _ in $(seq 1 30); do kill -0 "$second" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$second" 2>/dev/null; then
  import -window root "$out/second-instance.png"
  eval "$(xdotool mousemove 360 426 getmouselocation --shell)"
  xdotool windowfocus --sync "$WINDOW" key Return
fi
for _ in $(seq 1 50); do kill -0 "$second" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$second" 2>/dev/null; then echo "e2e: the second game did not end"; exit 1; fi
status=0
wait "$second" || status=$?

[ "$status" -eq 1 ] || { echo "e2e: the second game exited $status, not 1"; cat "$out/second.log"; exit 1; }
grep -q "Skyward is already running" "$out/second.log" ||
  { echo "e2e: the second game did not say why it ended"; cat "$out/second.log"; exit 1; }
[ "$(listing)" = "$before" ] || { echo "e2e: the second game touched the data folder"; exit 1; }
kill -0 "$first" 2>/dev/null || { echo "e2e: the first game ended"; cat "$out/first.log"; exit 1; }
echo "e2e: passed"
