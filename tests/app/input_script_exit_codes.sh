#!/usr/bin/env bash
# housedays refuses a wrong input script before the game starts (exit 2, naming the line), ends a run
# that stops before its script does, or whose wait outlasts its timeout, with exit 3 and the line it
# waited at, and a script's quit is an orderly one that saves the progress.
set -euo pipefail
housedays=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run() {
  status=0
  output=$("$housedays" --headless --data-dir "$work/data" "$@" 2>&1) || status=$?
}

printf '# a note\n1 tap 540 200\n2 tap 540 2000\n' >"$work/wrong.input"
run --frames 60 --input-script "$work/wrong.input"
[ "$status" -eq 2 ] || { echo "a wrong line exited with $status: $output"; exit 1; }
grep -qxF "$work/wrong.input:3: y '2000' is off the screen, which is 1920 pixels high" <<<"$output" ||
  { echo "the wrong line was not named: $output"; exit 1; }
[ ! -e "$work/data/prefs.sqlite" ] || { echo "a refused script started the game"; exit 1; }

run --frames 60 --input-script "$work/missing.input"
[ "$status" -eq 2 ] || { echo "a missing script exited with $status: $output"; exit 1; }
grep -qxF "$work/missing.input: cannot be read" <<<"$output" || { echo "no reason given: $output"; exit 1; }

run --frames 60 --input-script ""
[ "$status" -eq 2 ] || { echo "an empty script name exited with $status: $output"; exit 1; }

printf 'wait-scene HomeScreen\n1 tap 540 200\n30 quit\n' >"$work/long.input"
run --frames 120 --input-script "$work/long.input"
[ "$status" -eq 3 ] || { echo "an unfinished script exited with $status: $output"; exit 1; }
grep -qxF "$work/long.input:3: the run ended while the script waited at this line" <<<"$output" ||
  { echo "the waiting line was not named: $output"; exit 1; }

printf 'wait-scene HomeScreen\nwait-object */Nowhere 2\n1 quit\n' >"$work/timeout.input"
run --seconds 30 --input-script "$work/timeout.input"
[ "$status" -eq 3 ] || { echo "a wait past its timeout exited with $status: $output"; exit 1; }
grep -qxF "$work/timeout.input:2: the script waited at this line longer than its timeout: no active object named Nowhere in *" <<<"$output" ||
  { echo "the wait past its timeout was not named with its reason: $output"; exit 1; }

rm -rf "$work/data"
printf 'wait-scene HomeScreen\n0.5 quit\n' >"$work/quit.input"
run --seconds 30 --input-script "$work/quit.input"
[ "$status" -eq 0 ] || { echo "a script that quits exited with $status: $output"; exit 1; }
grep -qF "stopped after" <<<"$output" || { echo "no orderly stop: $output"; exit 1; }
sqlite3 "$work/data/prefs.sqlite" "SELECT value FROM kv WHERE key = 'GameStatistics'" |
  grep -q '"IsFirstLoad":false' || { echo "the script's quit did not save the progress"; exit 1; }
echo "input scripts are refused, unfinished and quit as they should"
