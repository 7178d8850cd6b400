#!/usr/bin/env bash
# Under `set -o pipefail` a pipe into a reader that may stop early (`grep -q`, `head`) fails at
# random: the reader exits, the writer dies of SIGPIPE and the pipeline reports failure although
# the text was right. Fails, naming the lines, when a shell script of the repository pipes into
# either; capture the text first (`out="$(cmd)"; grep -q X <<<"$out"`, `${out%%$'\n'*}`).
#   pipes.sh SOURCE_DIR
set -euo pipefail
cd "$1"
found=""
while IFS= read -r -d '' file; do
  case "$file" in
    *.sh | *.bash) ;;
    *)
      first=""
      IFS= read -r first <"$file" 2>/dev/null || true
      [[ "$first" == '#!'*sh* ]] || continue
      ;;
  esac
  hits="$(grep -nE '\|[[:space:]]*(grep([[:space:]]+-[A-Za-z]+)*[[:space:]]+-[A-Za-z]*q|[h]ead\b)' "$file" || true)"
  [ -z "$hits" ] || found+="$(sed "s|^|$file:|" <<<"$hits")"$'\n'
done < <(find scripts tests .ci -type f -not -path '*/node_modules/*' -print0)
if [ -n "$found" ]; then
  echo "pipes into grep -q or head (flaky under pipefail):"
  printf '%s' "$found"
  exit 1
fi
echo "lint: no pipe into grep -q or head"
