#!/usr/bin/env bash
# Plays cheat/CheatPanel.input from start-up twice. On a cheat build (a copy of the content whose
# settings say so) three fingers open the panel at home, two money presses and a jump to day 3 leave
# 4200 bucks and level index 2 saved. On the normal build there is no panel: the run stops at the first
# panel tap with exit code 3 and the 200 starting bucks stay.
set -euo pipefail
housedays=$1
content=$2
script="$(dirname "$0")/cheat/CheatPanel.input"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp -r "$content" "$work/content"
sed -i 's/"_enableCheatBuild": false/"_enableCheatBuild": true/' "$work/content/settings/GameSettings.json"
grep -q '"_enableCheatBuild": true' "$work/content/settings/GameSettings.json" ||
  { echo "the copy of the content is not a cheat build"; exit 1; }

saved() {
  sqlite3 "$1/prefs.sqlite" "SELECT value FROM kv WHERE key = 'GameStatistics'"
}

status=0
"$housedays" --headless --seconds 120 --data-dir "$work/cheat" --content "$work/content" \
  --input-script "$script" --log-level warning || status=$?
[ "$status" -eq 0 ] || { echo "the cheat build exited with $status"; exit 1; }
saved "$work/cheat" | grep -q '"Bucks":4200' || { echo "the cheat build did not save 4200 bucks: $(saved "$work/cheat")"; exit 1; }
saved "$work/cheat" | grep -q '"_levelIndex":2' || { echo "the cheat build did not save day 3"; exit 1; }

status=0
output=$("$housedays" --headless --seconds 120 --data-dir "$work/normal" --input-script "$script" \
  --log-level warning 2>&1) || status=$?
[ "$status" -eq 3 ] || { echo "the normal build exited with $status: $output"; exit 1; }
grep -qF "CheatPanel.input:5: the script waited at this line longer than its timeout" <<<"$output" ||
  { echo "the normal build did not stop at the first panel tap: $output"; exit 1; }
saved "$work/normal" | grep -q '"Bucks":200[,}]' || { echo "the normal build changed the bucks: $(saved "$work/normal")"; exit 1; }
echo "the cheat panel plays on a cheat build and is absent from the normal one"
