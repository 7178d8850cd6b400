#!/usr/bin/env bash
# End to end: the real window under a bare X server (no window manager). F11 and Alt+Enter
# toggle a borderless window covering the display and back to the window's place; the window
# comes back at the size and position it was closed at, fullscreen if it was left so (unless
# --windowed says otherwise), and a remembered place that fits no display is let go.
set -euo pipefail
game="$1"
out="${2:-$(mktemp -d)}"
mkdir -p "$out"
source "$(dirname "$0")/session.bash"

start_display
scratch_home
settings="$XDG_DATA_HOME/Skyward/Skyward/settings.cfg"
wid=""

open_game() {
  SDL_AUDIODRIVER=dummy "$game" "$@" >"$out/window-memory.log" 2>&1 &
  pids+=($!)
  wid=""
  # After the first frame: a renderer may have made the window anew by then.
  for _ in $(seq 1 100); do
    if grep -q "first frame shown" "$out/window-memory.log"; then
      wid="$(game_window last)"
      [ -n "$wid" ] && break
    fi
    sleep 0.1
  done
  [ -n "$wid" ] || { cat "$out/window-memory.log"; fail "the game window never appeared"; }
}

close_game() {
  local pid="${pids[-1]}"
  python3 "$(dirname "$0")/close_window.py" "$wid"
  for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && fail "the game did not quit on window close"
  wait "$pid" || { cat "$out/window-memory.log"; fail "the game exited with an error"; }
}

geometry() {
  xwininfo -id "$wid" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
    /^ *Width:/{w=$NF} /^ *Height:/{h=$NF} END{print w "x" h "+" x "+" y}'
}

# Waits for the window to take a geometry (X applies requests in its own time).
expect_geometry() {
  local now=""
  for _ in $(seq 1 50); do
    now="$(geometry)"
    [ "$now" = "$1" ] && { echo "e2e: window at $now ($2)"; return 0; }
    sleep 0.1
  done
  fail "$2: the window is at $now, not $1"
}

press() {
  xdotool windowfocus --sync "$wid"
  xdotool key "$1"
}

# The screen is 720x1280. Place the window, then fullscreen and back, by F11 and by Alt+Enter.
open_game
sleep 1
xdotool windowsize "$wid" 400 700
xdotool windowmove "$wid" 100 150
expect_geometry 400x700+100+150 "placed"
press F11
expect_geometry 720x1280+0+0 "F11"
sleep 0.5
import -window "$wid" "$out/fullscreen.png"
sky="$(count_colour "$out/fullscreen.png" '#C5E9E9')"
[ "$sky" -gt 100000 ] || fail "the fullscreen window does not show the menu over the display ($sky sky pixels)"
press Escape  # pauses a flight; never leaves fullscreen
sleep 0.3
expect_geometry 720x1280+0+0 "Escape"
press F11
expect_geometry 400x700+100+150 "F11 again"
press alt+Return
expect_geometry 720x1280+0+0 "Alt+Enter"
press alt+Return
expect_geometry 400x700+100+150 "Alt+Enter again"
close_game
grep -q '^window.width=400$' "$settings" || fail "the window's width was not remembered: $(cat "$settings")"

# Opened again: where it was left.
open_game
expect_geometry 400x700+100+150 "after a restart"
# Left fullscreen, it comes back fullscreen, and to its place once it leaves.
press F11
expect_geometry 720x1280+0+0 "F11 before closing"
close_game
open_game
expect_geometry 720x1280+0+0 "restarted fullscreen"
press F11
expect_geometry 400x700+100+150 "out of the remembered fullscreen"
press F11
close_game
open_game --windowed
expect_geometry 400x700+100+150 "--windowed over a remembered fullscreen"
close_game

# A place on a display that is gone: the window opens as new, and says why.
sed -i 's/^window.x=.*/window.x=5000/; s/^window.fullscreen=.*/window.fullscreen=1/' "$settings"
open_game
sleep 1
case "$(geometry)" in
  540x960+*) ;;
  *) fail "a place off every display was used: $(geometry)" ;;
esac
grep -q "fits no display" "$out/window-memory.log" || fail "no log line for the place that fits no display"
close_game
echo "e2e: passed"
