#!/usr/bin/env bash
# Plays the screens from start-up as a player would, through an input script of screens/ that finds
# the controls by name, with the test level in the level list and the house story of the first start
# already told, then checks what the screens left:
#   StoryPages      day 1 is the test level; paging its story sends funnel steps 4, 5 and 6, once each
#                   and in that order.
#   PauseMusicHome  day 1 is won by its own day script, day 2 is the test level; the music switched
#                   off in its pause stays off in the saved preferences.
set -euo pipefail
housedays=$1
name=$2
here=$(dirname "$0")
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
source "$here/lib/house_story_done.sh"
house_story_done "$data"

levels() {
  local entries="" scene
  for scene in "$@"; do entries+="${entries:+, }{\\\"_scene\\\": \\\"$scene\\\"}"; done
  cat >"$data/remote.json" <<JSON
{"game_settings": {"GameSettingsJson": "{\"_levels\": [$entries]}"}}
JSON
}

play() {
  local status=0
  "$housedays" --headless --seconds 600 --data-dir "$data" --remote-config "$data/remote.json" \
    --input-script "$1" --log-level warning || status=$?
  [ "$status" -eq 0 ] || { echo "$name: $(basename "$1"): housedays exited with $status"; exit 1; }
}

case $name in
  StoryPages)
    levels Level_Test
    play "$here/screens/StoryPages.input"
    steps=$(grep -o '"event":"tutor_step","args":\[[0-9]*' "$data/analytics.jsonl" | sed 's/.*\[//' |
      awk '$1 >= 4 && $1 <= 6' | xargs)
    [ "$steps" = "4 5 6" ] || { echo "$name: the story sent the funnel steps '$steps', not '4 5 6'"; exit 1; }
    ;;
  PauseMusicHome)
    levels Level_01_CollectColor Level_Test
    play "$here/days/Level_01_CollectColor.input"
    play "$here/screens/PauseMusicHome.input"
    sqlite3 "$data/prefs.sqlite" "SELECT value FROM kv WHERE key = 'GameStatistics'" | grep -q '"_music":false' ||
      { echo "$name: the music switched off is not saved off"; exit 1; }
    ;;
  *)
    echo "no screen script named $name"
    exit 2
    ;;
esac
echo "$name played through"
