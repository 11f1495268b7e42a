#!/usr/bin/env bash
# housedays starts the game for real (SDK, splash, remote override, saved progress, home), quits in an
# orderly way after --seconds and leaves the player's progress and the funnel's first step behind.
set -euo pipefail
housedays=$1
remote=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$housedays" --headless --seconds 5 --data-dir "$data"

saved=$(sqlite3 "$data/prefs.sqlite" "SELECT value FROM kv WHERE key = 'GameStatistics'")
[ -n "$saved" ] || { echo "no GameStatistics in prefs.sqlite"; exit 1; }
keys=$(grep -o '"[A-Za-z_]*":' <<<"$saved" | tr -d '":' | paste -sd' ')
expected="_levelName _levelIndex _randomLevelsPool _needIncreaseLevel _chestProgress _currentChestNumber \
_currentLookHat _currentLookSuit _music _sound _vibro _homeTutorialWasShown _homeFirstProductWasBought \
_currentMetaStory _completedMetaStories _startedMetaStories _unlockProducts _paidHatProducts _paidSuitProducts \
_newUnlockHatProducts _newUnlockSuitProducts _paidProducts _selectedPaidProducts TrackItemCounters \
_currentStoryEvent _shownSpecialStoryEvents _roomPoints IsFirstLoad Bucks RoomPoints"
[ "$keys" = "$expected" ] || { echo "saved keys: $keys"; exit 1; }
grep -q '"IsFirstLoad":false' <<<"$saved" || { echo "the orderly quit did not end the first load: $saved"; exit 1; }

grep -q '"event":"tutor_step","args":\[1,0,"start_loading"\]' "$data/analytics.jsonl" ||
  { echo "no funnel step 1 in analytics.jsonl:"; cat "$data/analytics.jsonl"; exit 1; }
grep -q '"event":"go_home","args":\["game start"\]' "$data/analytics.jsonl" ||
  { echo "the home screen was not opened:"; cat "$data/analytics.jsonl"; exit 1; }

# The sample remote configuration raises the start money before the saved progress is made.
served=$(mktemp -d)
trap 'rm -rf "$data" "$served"' EXIT
"$housedays" --headless --seconds 2 --data-dir "$served" --remote-config "$remote"
sqlite3 "$served/prefs.sqlite" "SELECT value FROM kv WHERE key = 'GameStatistics'" | grep -q '"Bucks":300' ||
  { echo "the remote override came after the saved progress was made"; exit 1; }
echo "start-up ran and saved the progress"
