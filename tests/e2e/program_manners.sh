#!/usr/bin/env bash
# End to end: the program's manners on a terminal. --help and --version answer without a window;
# with no display, or with a missing or incomplete asset folder, the game says why and exits 1
# without claiming the saves; a normal start prints nothing and its window carries the game's
# icon.
#   program_manners.sh BUILD/skyward [OUT]
set -euo pipefail
game="$1"
out="${2:-$(mktemp -d)}"
mkdir -p "$out"
source "$(dirname "$0")/session.bash"
assets="$(cd "$(dirname "$game")" && pwd)/assets"
version="$(sed -n '1s/^skyward (\([^)]*\)).*/\1/p' "$(dirname "$0")/../../packaging/changelog")"

scratch_home
data="$XDG_DATA_HOME/Skyward/Skyward"

# Runs the game in the background (Xvfb's display when one is set), presses Enter on a message
# box if one comes up, and leaves its exit status in $status and its output in $out/NAME.log.
run() {
  local name="$1" pid
  shift
  (SDL_AUDIODRIVER=dummy exec "$@") >"$out/$name.log" 2>&1 &
  pid=$!
  pids+=("$pid")
  for _ in $(seq 1 30); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null && [ -n "${DISPLAY:-}" ]; then
    import -window root "$out/$name.png" || true
    eval "$(xdotool mousemove 360 426 getmouselocation --shell)"
    xdotool windowfocus --sync "$WINDOW" key Return || true
  fi
  for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && fail "$name: the game did not end"
  status=0
  wait "$pid" || status=$?
}

# name | environment | arguments | exit status | what it says (an extended regular expression)
without_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER)
check() {
  local name="$1" expected="$2" says="$3"
  shift 3
  run "$name" "$@"
  [ "$status" -eq "$expected" ] || { cat "$out/$name.log"; fail "$name: exited $status, not $expected"; }
  local said
  said="$(cat "$out/$name.log")"
  grep -Eq -- "$says" <<<"$said" || { echo "$said"; fail "$name: does not say /$says/"; }
  [ ! -e "$data" ] || fail "$name: the game claimed the data folder"
}
check help 0 '^usage: skyward \[OPTION\.\.\.\]' "${without_display[@]}" "$game" --help
check version 0 "^skyward $version\$" "${without_display[@]}" "$game" --version
check unknown_option 2 'unknown option --fly' "${without_display[@]}" "$game" --fly
check no_display 1 'needs a display' "${without_display[@]}" "$game"

start_display
check no_assets 1 "found no asset folder in $work/nothing" env SKYWARD_ASSET_DIR="$work/nothing" "$game"
mkdir -p "$work/partial"
cp -r "$assets/." "$work/partial/"
rm "$work/partial/sprites/rocket.svg"
check incomplete_assets 1 "asset folder $work/partial is incomplete: it lacks sprites/rocket.svg" \
  env SKYWARD_ASSET_DIR="$work/partial" "$game"

# A normal start: a window with the game's icon, and not a line on the terminal.
unset SKYWARD_LOG
(SDL_AUDIODRIVER=dummy exec "$game") >"$out/quiet.log" 2>&1 &
pids+=($!)
wid=""
for _ in $(seq 1 100); do
  wid="$(game_window)"
  [ -n "$wid" ] && [ -e "$data/options.sav" ] && break
  sleep 0.1
done
[ -n "$wid" ] || { cat "$out/quiet.log"; fail "the game window never appeared"; }
icon="$(xprop -id "$wid" _NET_WM_ICON 2>&1 || true)"
# xprop draws the icon, under a line with its size.
[[ "$icon" =~ Icon\ \(([0-9]+)\ x\ ([0-9]+)\) ]] || fail "the window has no icon: ${icon:0:200}"
[ "${BASH_REMATCH[1]}" -ge 32 ] && [ "${BASH_REMATCH[1]}" = "${BASH_REMATCH[2]}" ] || fail "the icon is not square: ${icon:0:80}"
python3 "$(dirname "$0")/close_window.py" "$wid"
for _ in $(seq 1 50); do kill -0 "${pids[-1]}" 2>/dev/null || break; sleep 0.1; done
wait "${pids[-1]}" || fail "the game exited with an error: $(cat "$out/quiet.log")"
[ ! -s "$out/quiet.log" ] || fail "a normal start printed: $(cat "$out/quiet.log")"
echo "e2e: --help, --version, no display, missing assets and a quiet start behave"
