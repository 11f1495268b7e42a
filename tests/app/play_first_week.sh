#!/usr/bin/env bash
# Plays the first week from a fresh data folder with the real settings through days/FirstWeek.input:
# the first five days, each left through the result screen for home and on from there, until the sixth
# has started.
# The tutorial funnel must then hold every step of those days (the first day's story sends the first
# three), the first time each came in the order the days teach them.
set -euo pipefail
housedays=$1
script="$(dirname "$0")/days/FirstWeek.input"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

status=0
"$housedays" --headless --seconds 900 --data-dir "$data" --input-script "$script" --log-level warning || status=$?
[ "$status" -eq 0 ] || { echo "the first week: housedays exited with $status"; exit 1; }

expected="4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 $(seq -s ' ' 22 36) 38"
# The steps in the order they were sent, each kept at its first occurrence.
first=$(grep -o '"event":"tutor_step","args":\[[0-9]*' "$data/analytics.jsonl" | sed 's/.*\[//' | awk '!seen[$0]++')
wanted=$(for step in $first; do [[ " $expected " == *" $step "* ]] && echo "$step"; done | xargs)
[ "$wanted" = "$expected" ] || {
  echo "expected the funnel steps: $expected"
  echo "first sent in this order:  $wanted"
  exit 1
}
echo "the first week sent its funnel steps in order"
