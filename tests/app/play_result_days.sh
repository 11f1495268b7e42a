#!/usr/bin/env bash
# Plays four self-winning days from a fresh start through results/FourAutoWinDays.input, with
# GoHomeMode 1: the tutorial day button twice, the chest's video, then x3. A level's number is the
# place of its scene's name in the level list, so the days are five names of the test day that
# wins itself, copied beside it in a copy of the content. The saved progress must then hold the money
# of the four days (200 to start, 100 on each of the first three, 3 x 120 on the fourth), the chest
# stepped once past its first opening and the red cap of the first chest preset, owned and worn.
set -euo pipefail
housedays=$1
content=$2
script="$(dirname "$0")/results/FourAutoWinDays.input"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

cp -r "$content" "$data/content"
days=""
for day in 1 2 3 4 5; do
  cp "$content/scenes/Level_AutoWin.json" "$data/content/scenes/Level_AutoWin_$day.json"
  days+="${days:+, }{\\\"_scene\\\": \\\"Level_AutoWin_$day\\\"}"
done
cat >"$data/remote.json" <<JSON
{"game_settings": {"GoHomeMode": 1, "GameSettingsJson": "{\"_levels\": [$days]}"}}
JSON

status=0
"$housedays" --headless --seconds 600 --data-dir "$data" --content "$data/content" \
  --remote-config "$data/remote.json" --input-script "$script" --log-level warning || status=$?
[ "$status" -eq 0 ] || { echo "the result days: housedays exited with $status"; exit 1; }
saved=$(sqlite3 "$data/prefs.sqlite" "SELECT value FROM kv WHERE key = 'GameStatistics'")
for expected in '"Bucks":860' '"_chestProgress":25' '"_currentChestNumber":1' '"_currentLookHat":"hat_cap_red"'; do
  grep -q "$expected" <<<"$saved" || { echo "the saved progress lacks $expected:"; echo "$saved"; exit 1; }
done
grep -q '"_paidHatProducts":\[[^]]*"hat_cap_red"' <<<"$saved" ||
  { echo "the red cap is not owned:"; echo "$saved"; exit 1; }
echo "four result screens paid and dressed as chosen"
