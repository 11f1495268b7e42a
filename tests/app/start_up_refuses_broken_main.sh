#!/usr/bin/env bash
# housedays refuses to start on a main scene that exists but cannot be built, saying why and touching
# no progress, and refuses an empty --data-dir.
set -euo pipefail
housedays=$1
content=$2
copy=$(mktemp -d)
data=$(mktemp -d)
trap 'rm -rf "$copy" "$data"' EXIT
cp -r "$content"/. "$copy"
sed -i 's|{"name": "EventSystem",|{"name": "EventSystem", "tag": "Ceiling",|' "$copy/scenes/Main.json"

status=0
output=$("$housedays" --headless --frames 60 --content "$copy" --data-dir "$data" 2>&1) || status=$?
[ "$status" -eq 1 ] || { echo "a broken main scene exited with $status: $output"; exit 1; }
grep -qF "scenes/Main.json: EventSystem: tag: no tag named 'Ceiling'" <<<"$output" ||
  { echo "the error was not named: $output"; exit 1; }
[ ! -e "$data/prefs.sqlite" ] || { echo "the broken start touched the saved progress"; exit 1; }

status=0
"$housedays" --headless --frames 1 --data-dir "" >/dev/null 2>&1 || status=$?
[ "$status" -eq 2 ] || { echo "an empty --data-dir exited with $status"; exit 1; }
echo "broken start-ups refused"
