#!/usr/bin/env bash
# A steered flight and its record: the replay gives the same figures, the next flight's ghost
# flies where the rocket flew, a damaged record is refused and the game plays on, and the ghost
# switch stays as it was set.
#   replay_flight.sh SKYWARD_SIM
set -euo pipefail
exec python3 "$(dirname "$0")/replay_flight.py" "$1"
