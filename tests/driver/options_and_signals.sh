#!/usr/bin/env bash
# The driver as a new user meets it: --help, a wrong option, an unknown dump target, and a long
# wait stopped with Ctrl-C or SIGTERM.
#   options_and_signals.sh SKYWARD_SIM
set -uo pipefail
sim="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

out="$("$sim" --help)" || fail "--help exits with $?"
[[ "$out" == usage:* && "$out" == *--data-dir* && "$out" == *"dump TARGET"* ]] || fail "--help prints: $out"

"$sim" --bogus - </dev/null 2>"$work/err"; code=$?
[[ $code == 2 ]] || fail "an unknown option exits with $code"
grep -q "unknown option --bogus" "$work/err" && grep -q "^usage:" "$work/err" || fail "unknown option says: $(cat "$work/err")"

printf 'frames 1\ndump nosuchthing\n' | "$sim" - >/dev/null 2>"$work/err"; code=$?
[[ $code == 2 ]] || fail "an unknown dump target exits with $code"
for target in scene rocket ui spawned files WS_MenuMain; do
  grep -q "$target" "$work/err" || fail "the unknown target error does not list $target: $(cat "$work/err")"
done

# Numbers too large to count with are refused with a clear error, never run as something else.
for row in "--seed 18446744073709551616|frames 1|--seed needs" \
           "|wait 1e300|wait needs seconds" \
           "|frames 99999999999999999999|frames needs a count"; do
  IFS='|' read -r option line message <<<"$row"
  # shellcheck disable=SC2086
  printf '%s\n' "$line" | "$sim" $option - >/dev/null 2>"$work/err"; code=$?
  [[ $code == 2 ]] || fail "'$option $line' exits with $code"
  grep -q -- "$message" "$work/err" || fail "'$option $line' says: $(cat "$work/err")"
done

# A signal ends a wait of a billion seconds at once and leaves no temporary data folder behind.
for signal in TERM INT; do
  mkdir "$work/tmp-$signal"
  # A background job ignores SIGINT unless job control is on: run the driver in its own session.
  printf 'wait 1e9\n' | TMPDIR="$work/tmp-$signal" setsid "$sim" - >/dev/null 2>"$work/err" &
  pid=$!
  for _ in $(seq 50); do [[ -n "$(ls -A "$work/tmp-$signal")" ]] && break; sleep 0.1; done
  [[ -n "$(ls -A "$work/tmp-$signal")" ]] || fail "the driver made no data folder"
  start=$(date +%s%N)
  kill -"$signal" "$pid"
  wait "$pid"; code=$?
  ms=$(( ($(date +%s%N) - start) / 1000000 ))
  want=$(( 128 + $(kill -l "$signal") ))
  [[ $code == "$want" ]] || fail "SIG$signal: exit code $code, want $want ($(cat "$work/err"))"
  (( ms < 2000 )) || fail "SIG$signal took $ms ms to stop the driver"
  [[ -z "$(ls -A "$work/tmp-$signal")" ]] || fail "SIG$signal left $(ls "$work/tmp-$signal") behind"
done
echo "ok"
