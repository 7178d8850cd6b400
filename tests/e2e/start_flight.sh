#!/usr/bin/env bash
# End to end: the real game in a real X window under Xvfb. Clicks the main menu's start button
# like a person would, then checks the screenshot shows the game-play scene (sky and ground),
# not a black or blank window.
set -euo pipefail
game="$1"
out="${2:-$(mktemp -d)}"
mkdir -p "$out"
source "$(dirname "$0")/session.bash"

start_display
scratch_home
SDL_AUDIODRIVER=dummy "$game" >"$out/game.log" 2>&1 &
pids+=($!)

wid=""
for _ in $(seq 1 100); do
  wid="$(game_window)"
  [ -n "$wid" ] && break
  sleep 0.1
done
[ -n "$wid" ] || { echo "e2e: the game window never appeared"; cat "$out/game.log"; exit 1; }
sleep 1.5

shot() { import -window "$wid" "$1"; }

shot "$out/menu.png"
if [ "$(count_colour "$out/menu.png" '#F4A261')" -lt 500 ]; then
  echo "e2e: the main menu shows no start button"; exit 1
fi
# Click the centre of the primary (orange) button, found in the screenshot itself.
read -r bw bh bx by < <(convert "$out/menu.png" -fuzz 6% -fill black +opaque '#F4A261' -fill white -opaque '#F4A261' \
  -format '%@\n' info: | sed 's/[x+]/ /g')
cx=$((bx + bw / 2)); cy=$((by + bh / 2))
xdotool mousemove --window "$wid" "$cx" "$cy"
sleep 0.2
xdotool mousedown 1
sleep 0.1
xdotool mouseup 1
sleep 2.5

shot "$out/flight.png"
colours="$(convert "$out/flight.png" -format '%k' info:)"
if [ "$colours" -lt 50 ]; then echo "e2e: the flight screenshot is blank ($colours colours)"; exit 1; fi
sky="$(count_colour "$out/flight.png" '#C5E9E9')"
grass="$(count_colour "$out/flight.png" '#6BBF59')"
echo "e2e: flight screenshot has $colours colours, $sky sky pixels, $grass grass pixels"
if [ "$sky" -lt 20000 ] || [ "$grass" -lt 500 ]; then
  echo "e2e: the window does not show the game-play scene"; exit 1
fi
if ! kill -0 "${pids[1]}" 2>/dev/null; then echo "e2e: the game exited"; cat "$out/game.log"; exit 1; fi
# Close the window like a player: the game must quit cleanly.
python3 "$(dirname "$0")/close_window.py" "$wid"
for _ in $(seq 1 50); do kill -0 "${pids[1]}" 2>/dev/null || break; sleep 0.1; done
if kill -0 "${pids[1]}" 2>/dev/null; then echo "e2e: the game did not quit on window close"; exit 1; fi
wait "${pids[1]}" || { echo "e2e: the game exited with an error"; cat "$out/game.log"; exit 1; }
echo "e2e: passed"
