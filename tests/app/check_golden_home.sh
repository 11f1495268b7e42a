#!/usr/bin/env bash
# The home as a player first sees it, drawn with software OpenGL in an offscreen context, against its
# golden picture. Skips (77) where no OpenGL context can be had at all.
set -uo pipefail
housedays="$1"; compare="$2"; golden="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
SDL_VIDEODRIVER=offscreen "$housedays" --window --frames 300 --data-dir "$work" --log-level warning \
  --screenshot "$work/home.png"
status=$?
[ "$status" -eq 2 ] && { echo "no OpenGL context here: skipped"; exit 77; }
[ "$status" -eq 0 ] || exit "$status"
"$compare" "$work/home.png" "$golden" 2.0
