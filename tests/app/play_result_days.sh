#!/usr/bin/env bash
# Plays four self-winning days from a fresh start through results/FourAutoWinDays.input, with the level
# list made of the test day that wins itself and GoHomeMode 1: the tutorial day button twice, the
# chest's video, then x3. The saved progress must then hold the money of the four days (200 to start,
# 100 on each of the first three, 3 x 120 on the fourth), the chest stepped once past its first opening
# and the red cap of the first chest preset, owned and worn.
set -euo pipefail
housedays=$1
script="$(dirname "$0")/results/FourAutoWinDays.input"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
day='{\"_scene\": \"Level_AutoWin\"}'
cat >"$data/remote.json" <<JSON
{"game_settings": {"GoHomeMode": 1, "GameSettingsJson": "{\"_levels\": [$day, $day, $day, $day]}"}}
JSON

status=0
"$housedays" --headless --seconds 600 --data-dir "$data" --remote-config "$data/remote.json" \
  --input-script "$script" --log-level warning || status=$?
[ "$status" -eq 0 ] || { echo "the result days: housedays exited with $status"; exit 1; }
saved=$(sqlite3 "$data/prefs.sqlite" "SELECT value FROM kv WHERE key = 'GameStatistics'")
for expected in '"_bucks":860' '"_chestProgress":25' '"_currentChestNumber":1' '"_currentLookHat":"hat_cap_red"'; do
  grep -q "$expected" <<<"$saved" || { echo "the saved progress lacks $expected:"; echo "$saved"; exit 1; }
done
grep -q '"_paidHatProducts":\[[^]]*"hat_cap_red"' <<<"$saved" ||
  { echo "the red cap is not owned:"; echo "$saved"; exit 1; }
echo "four result screens paid and dressed as chosen"
