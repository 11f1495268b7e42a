#!/usr/bin/env bash
# Plays the first start and the first visit home from a fresh data folder through home/FirstHome.input,
# with the self-winning test day as every day and nothing else in the way: the house story, day 1, the
# girl's story, the first floor bought (90 of the 300 bucks), the kitchen's unlock, and the start of
# day 2. The saved progress must then say all of it.
set -euo pipefail
housedays=$1
script="$(dirname "$0")/home/FirstHome.input"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# Every day goes home, no advertisement comes between, and the days tell no story of their own.
cat >"$data/remote.json" <<JSON
{"game_settings": {"GoHomeMode": 0, "HomeInterstitialEnabled": 0,
  "GameSettingsJson": "{\"_levels\": [{\"_scene\": \"Level_AutoWin\"}], \"_story\": {\"_storyDialogs\": []}}"}}
JSON

status=0
"$housedays" --headless --seconds 600 --data-dir "$data" --remote-config "$data/remote.json" \
  --input-script "$script" --log-level warning || status=$?
[ "$status" -eq 0 ] || { echo "the first home: housedays exited with $status"; exit 1; }
saved=$(sqlite3 "$data/prefs.sqlite" "SELECT value FROM kv WHERE key = 'GameStatistics'")
for expected in '"Bucks":210' '"RoomPoints":3' '"_levelIndex":1' '"_completedMetaStories":[1,2,315]' \
  '"_paidProducts":["meta_house_purchase","livingroom_floor_1"]' \
  '"_selectedPaidProducts":{"LivingRoom_Floor":"livingroom_floor_1"}'; do
  grep -qF "$expected" <<<"$saved" || { echo "the saved progress lacks $expected:"; echo "$saved"; exit 1; }
done
echo "the first home played through"
