#!/usr/bin/env bash
# End to end: two launches of the real game each seed the sky from the system's entropy, so
# they never fly the same first flight. Each launch names its seed in the log.
set -euo pipefail
game="$1"
out="${2:-$(mktemp -d)}"
mkdir -p "$out"
source "$(dirname "$0")/session.bash"

start_display 141 190
scratch_home

launch_seed() {
  local log="$1" seed=""
  SDL_AUDIODRIVER=dummy "$game" >"$log" 2>&1 &
  local pid=$!
  pids+=("$pid")
  for _ in $(seq 1 100); do
    seed="$(sed -n 's/.*sky seed \([0-9][0-9]*\).*/\1/p' "$log")"
    [ -n "$seed" ] && break
    sleep 0.1
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  [ -n "$seed" ] || fail "the game never said its sky seed: $(cat "$log")"
  echo "$seed"
}

first="$(launch_seed "$out/launch1.log")"
second="$(launch_seed "$out/launch2.log")"
echo "e2e: sky seeds $first and $second"
[ "$first" != "$second" ] || fail "two launches flew the same sky (seed $first)"
echo "e2e: passed"
