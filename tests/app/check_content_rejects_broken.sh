#!/usr/bin/env bash
# housedays --check-content fails, naming the file and the field, on a broken copy of the content.
set -euo pipefail
housedays=$1
content=$2
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp -r "$content"/. "$copy"
cat > "$copy/scenes/Broken.json" <<'JSON'
{"objects": [{"name": "Sofa", "components": [{"type": "NoSuchComponent"}]}]}
JSON
if output=$("$housedays" --check-content --content "$copy" 2>&1); then
  echo "the check passed on broken content"; exit 1
fi
grep -q "scenes/Broken.json: Sofa: components: unknown component type 'NoSuchComponent'" <<<"$output" || {
  echo "unexpected output: $output"; exit 1; }
echo "broken content rejected"
