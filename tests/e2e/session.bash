# Sourced by the end-to-end scripts (not a test itself): a scratch folder removed at exit with
# the processes started into `pids`, a private X display under Xvfb, a scratch home for the
# game's per-user folders, and a colour count for screenshots.
work="$(mktemp -d)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "e2e: $*"; exit 1; }
# The game is quiet unless something is wrong; these runs read its informational lines.
export SKYWARD_LOG=info

# Xvfb on a free display number as DISPLAY, a phone-shaped screen. The server picks the number
# itself (-displayfd) once it listens on it: a display that merely looks free (another test run's,
# or a server in another file system namespace sharing the abstract sockets) is never taken.
start_display() {
  : >"$work/display"
  Xvfb -displayfd 3 -screen 0 720x1280x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  local n=""
  for _ in $(seq 1 100); do
    read -r n <"$work/display" || true
    [ -n "$n" ] && break
    kill -0 "${pids[-1]}" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$n" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=":$n"
  for _ in $(seq 1 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
}

# The game keeps its saves (and its sound cache) in per-user folders: a scratch home holds them.
scratch_home() {
  export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" XDG_CACHE_HOME="$work/home/.cache"
  mkdir -p "$XDG_DATA_HOME"
}

# The id of the game's window (the newest when `last` is given, the first otherwise), or nothing.
# xdotool's answer is captured whole before a line is taken: piping it into `head` would let head
# exit early and, under pipefail, xdotool's SIGPIPE would turn a window that is there into none.
game_window() {
  local ids
  ids="$(xdotool search --name '^Skyward$' 2>/dev/null || true)"
  [ -n "$ids" ] || return 0
  if [ "${1:-}" = last ]; then echo "${ids##*$'\n'}"; else echo "${ids%%$'\n'*}"; fi
}

# Pixels of a screenshot within a few percent of a colour.
count_colour() {
  convert "$1" -fuzz 6% -fill black +opaque "$2" -fill white -opaque "$2" -format '%[fx:int(mean*w*h+0.5)]' info:
}
