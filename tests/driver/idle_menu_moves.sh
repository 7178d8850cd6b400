#!/usr/bin/env bash
# The main menu lives while nobody touches it: a screenshot of the idle menu differs from one
# taken a second later (the clouds drift, the rocket bobs on its flame).
#   idle_menu_moves.sh SKYWARD_SIM
set -uo pipefail
sim="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

printf 'wait 1\nscreenshot %s/a.png\nwait 1\nscreenshot %s/b.png\n' "$work" "$work" | "$sim" --size 540x960 - \
  >/dev/null 2>"$work/err" || fail "the driver failed: $(cat "$work/err")"
[[ -s "$work/a.png" && -s "$work/b.png" ]] || fail "no screenshots"
# Pixels that changed by more than a fifth: a still menu changes a few hundred along edges
# that are drawn again; a drifting cloud or the rocket's bob changes thousands.
moved="$(convert "$work/a.png" "$work/b.png" -compose difference -composite -colorspace gray -threshold 20% \
  -format '%[fx:int(mean*w*h+0.5)]' info:)" || fail "could not compare the screenshots"
[[ "$moved" -ge 1500 ]] || fail "the idle main menu stood still for a second ($moved pixels changed)"
echo "the idle main menu moved: $moved pixels changed"
