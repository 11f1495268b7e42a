#!/usr/bin/env bash
# Plays one day from start-up through its input script, days/SCENE.input, with the level list cut down
# to that day and the house story of the first start already told: the run must quit by itself and, for a day that can be won, leave the level's completion
# in the analytics and the won day in the saved progress, so that the next start plays the next day.
set -euo pipefail
housedays=$1
scene=$2
script="$(dirname "$0")/days/$scene.input"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
source "$(dirname "$0")/lib/house_story_done.sh"
house_story_done "$data"
cat >"$data/remote.json" <<JSON
{"game_settings": {"GameSettingsJson": "{\"_levels\": [{\"_scene\": \"$scene\"}]}"}}
JSON

status=0
"$housedays" --headless --seconds 600 --data-dir "$data" --remote-config "$data/remote.json" \
  --input-script "$script" --log-level warning || status=$?
[ "$status" -eq 0 ] || { echo "$scene: housedays exited with $status"; exit 1; }
# The test level has nothing to win: it only has to play through.
if [ "$scene" != Level_Test ]; then
  grep -q '"call":"trackLevelCompleted"' "$data/analytics.jsonl" ||
    { echo "$scene was not completed:"; cat "$data/analytics.jsonl"; exit 1; }
  sqlite3 "$data/prefs.sqlite" "SELECT value FROM kv WHERE key = 'GameStatistics'" |
    grep -q '"_needIncreaseLevel":true' || { echo "$scene was won but the saved progress does not say so"; exit 1; }
fi
echo "$scene played through"
