#!/usr/bin/env bash
# housedays --check-content fails on each kind of broken content, naming the file, the object and the
# field, and passes on the authored content.
set -euo pipefail
housedays=$1
content=$2
"$housedays" --check-content --content "$content" >/dev/null 2>&1 || {
  echo "the check fails on the authored content:"; "$housedays" --check-content --content "$content"; exit 1; }

copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
settings=$copy/settings/GameSettings.json

# Each case breaks a fresh copy with a command and expects one line in the check's output.
expect() {
  local breaks=$1 expected=$2
  rm -rf "$copy" && mkdir -p "$copy" && cp -r "$content"/. "$copy"
  (cd "$copy" && eval "$breaks")
  local output
  if output=$("$housedays" --check-content --content "$copy" 2>&1); then
    echo "the check passed after: $breaks"; exit 1
  fi
  grep -qF -- "$expected" <<<"$output" || { echo "after: $breaks"; echo "expected: $expected"; echo "got: $output"; exit 1; }
}

expect "echo '{\"objects\": [{\"name\": \"Sofa\", \"components\": [{\"type\": \"NoSuchComponent\"}]}]}' > scenes/Broken.json" \
  "scenes/Broken.json: Sofa: components: unknown component type 'NoSuchComponent'"
expect "echo '{\"objects\": [{\"name\": \"Sofa\", \"tag\": \"Ceiling\"}]}' > scenes/Broken.json" \
  "scenes/Broken.json: Sofa: tag: no tag named 'Ceiling'"
expect "sed -i 's|\"_slipButton\": \"HUD/Root/Skip/SlipButton\"|\"_slipButton\": null|' scenes/Main.json" \
  "scenes/Main.json: HUD: HUDManager._slipButton: a required reference is not set"
expect "rm scenes/SettingsScreen.json" \
  "scenes/SettingsScreen.json: the game opens this scene but it does not exist"
expect "head -c 200 settings/GameSettings.json > cut && mv cut settings/GameSettings.json" \
  "settings/GameSettings.json: GameSettings: cannot be read"
expect "rm settings/GameSettings.json" \
  "settings/GameSettings.json: GameSettings: the settings asset is missing or cannot be read"
expect "sed -i 's|\"_daysPerWeek\": *[0-9]*|\"_daysPerWeek\": 0|' settings/GameSettings.json" \
  "settings/GameSettings.json: GameSettings: _daysPerWeek: 0 is below 1"
expect "python3 -c 'import json; p=\"settings/GameSettings.json\"; d=json.load(open(p)); d[\"_levels\"]=[]; json.dump(d, open(p, \"w\"))'" \
  "settings/GameSettings.json: GameSettings: _levels: [] is empty"
expect "sed -i 's|\"primitive\": \"Sphere\"|\"primitive\": \"Torus\"|' meshes.json" \
  "meshes.json: Sphere: primitive: 'Torus' is not a built-in primitive"
expect "sed -i 's|\"name\": \"Action_Sit_Relax\", \"type\": \"Trigger\"|\"name\": \"Action_Sit_Relax\", \"type\": \"Float\"|' animators/NPC.json" \
  "animators/NPC.json: FullBody/anyState[35]/conditions[0]: mode: does not fit the parameter 'Action_Sit_Relax'"
expect "echo '{\"objects\": [{\"name\": \"Sofa\", \"components\": [{\"type\": \"PortableObject\"}]}]}' > scenes/Broken.json" \
  "scenes/Broken.json: Sofa: PortableObject._rigidbody: a carryable object needs a rigid body on its own object"
expect "sed -i '/\"type\": \"Rigidbody\"/d' prefabs/Props/Box.json" \
  "prefabs/Props/Box.json: Box: PortableObject._rigidbody: a carryable object needs a rigid body on its own object"
expect "sed -i '/\"name\": \"Interactions\"/d' scenes/Level_Test.json" \
  "scenes/Level_Test.json: Box: ObjectsInteractionsHandler: a scene with carryable objects needs an ObjectsInteractionsHandler"
goal='{"name": "Goal", "components": [{"type": "TypedObjectTrigger", "fields": {"_typePairs": [{"_color": "Green", "_destinationCount": 3}, {"_color": "Purple", "_destinationCount": 2}]}}]}'
zone='{"name": "Zone", "components": [{"type": "BoxCollider", "fields": {"isTrigger": true}}, {"type": "ObjectTriggerZone", "fields": {"_color": "Yellow"}}]}'
expect "echo '{\"objects\": [$goal, $zone]}' > scenes/Broken.json" \
  "scenes/Broken.json: Zone: ObjectTriggerZone._color: Yellow has no pair in the TypedObjectTrigger of Goal"
expect "echo '{\"objects\": [$goal]}' | sed 's|\"Purple\"|\"Green\"|' > scenes/Broken.json" \
  "scenes/Broken.json: Goal: TypedObjectTrigger._typePairs[1]._color: Green has an earlier pair"
expect "echo '{\"objects\": [{\"name\": \"Wall\", \"children\": [{\"name\": \"Piece\", \"components\": [{\"type\": \"DestructibleObject\"}]}]}]}' > scenes/Broken.json" \
  "scenes/Broken.json: Wall/Piece: DestructionManager: a scene with wall pieces needs a DestructionManager"
expect "sed -i 's|WinRoot/NoButton|WinRoot/Decline|g; s|\"NoButton\"|\"Decline\"|' scenes/ResultScreen.json" \
  "scenes/ResultScreen.json: ResultScreen: ResultScreen._noButton: names the control ResultScreen/WinRoot/Decline, which should be named NoButton after the field"
# A level scene of the settings' list must exist, with its root marker, the hero, one goal and a floor.
expect "rm scenes/Level_07_Garbage.json" \
  "scenes/Level_07_Garbage.json: the settings name this level scene but it does not exist"
day=scenes/Level_01_CollectColor.json
expect "sed -i '/\"type\": \"Level\"/d' $day" \
  "$day: Level: a level scene needs a root object with Level"
# The tutorial's reference to the hero goes with it, so that the hero's absence is what is reported.
expect "sed -i '/\"prefab\": \"Characters\/Hero\"/d; s|\"_playerCharacter\": \"Hero\", ||' $day" \
  "$day: Level: PlayerCharacter: a level scene needs the hero"
expect "sed -i 's|^    {\"name\": \"Goal\"|    {\"name\": \"Goal2\", \"components\": [{\"type\": \"ObjectTrigger\"}]},\n&|' $day" \
  "$day: Goal: TypedObjectTrigger: a second goal; a level scene has exactly one, and the first is on Goal2"
expect "sed -i 's|\"tag\": \"Floor\", ||' prefabs/Rooms/Room.json" \
  "$day: Level: tag: a level scene needs a floor tagged \"Floor\""
expect "echo '{\"objects\": [{\"name\": \"Goal\", \"components\": [{\"type\": \"FireTrigger\", \"fields\": {\"_flames\": [null]}}]}]}' > scenes/Broken.json" \
  "scenes/Broken.json: Goal: FireTrigger._flames[0]: names no fire"
expect "sed -i 's|\"isTrigger\": true, \"size\": \[1, 1, 1.6\]|\"isTrigger\": true, \"center\": [0, 0, 0.5], \"size\": [1, 1, 1.6]|' prefabs/Props/Extinguisher.json" \
  "prefabs/Props/Extinguisher.json: Extinguisher: FireExtinguisher._boxCollider: the spray box has a centre offset"
expect "sed -i 's|\"name\": \"SprayBox\", \"active\": false,|\"name\": \"SprayBox\", \"active\": false, \"scale\": [2, 1, 1],|' prefabs/Props/Extinguisher.json" \
  "prefabs/Props/Extinguisher.json: Extinguisher: FireExtinguisher._boxCollider: the spray box's object is scaled"
# A clean-floor threshold of 100 or more would leave nothing to wipe toward; below 0 is meaningless.
expect "echo '{\"objects\": [{\"name\": \"Goal\", \"components\": [{\"type\": \"WaterCleanTrigger\", \"fields\": {\"_minValue\": 100}}]}]}' > scenes/Broken.json" \
  "scenes/Broken.json: Goal: WaterCleanTrigger._minValue: the clean-floor threshold must lie in [0, 100) percent"
expect "echo '{\"objects\": [{\"name\": \"Goal\", \"components\": [{\"type\": \"RestroomTrigger\", \"fields\": {\"_minValue\": -1}}]}]}' > scenes/Broken.json" \
  "scenes/Broken.json: Goal: RestroomTrigger._minValue: the clean-floor threshold must lie in [0, 100) percent"
expect "sed -i 's|\"_objectType\": 3, \"_playerCharacter\"|\"_objectType\": 0, \"_playerCharacter\"|' scenes/Level_08_RopeFurniture.json" \
  "scenes/Level_08_RopeFurniture.json: Goal: UseObjectQuestHelper._objectType: names no kind of object"
# The home: every variant of the settings stands in the house once, every room has its setting, and
# the scenario runner sits at the origin.
expect "sed -i 's|\"_id\": \"livingroom_carpet_1\"|\"_id\": \"livingroom_carpet_9\"|' scenes/HomeScreen.json" \
  "scenes/HomeScreen.json: House/Parts/LivingRoom_Carpet/livingroom_carpet_1: HousePart._id: names the variant 'livingroom_carpet_9', which the settings' paid products do not have"
expect "sed -i 's|\"_id\": \"livingroom_carpet_2\"|\"_id\": \"livingroom_carpet_1\"|' scenes/HomeScreen.json" \
  "scenes/HomeScreen.json: House/Parts/LivingRoom_Carpet/livingroom_carpet_2: HousePart._id: a second part of the variant 'livingroom_carpet_1'; its first part is House/Parts/LivingRoom_Carpet/livingroom_carpet_1"
expect "python3 -c 'import json; p=\"settings/GameSettings.json\"; d=json.load(open(p)); d[\"_paidProductSettings\"].append({\"_id\": \"livingroom_carpet_3\", \"_icon\": \"icon_livingroom_carpet_1\", \"_setType\": \"LivingRoom_Carpet\"}); json.dump(d, open(p, \"w\"))'" \
  "scenes/HomeScreen.json: House/Parts/LivingRoom_Carpet: HousePart._id: no part shows the variant 'livingroom_carpet_3' of the set LivingRoom_Carpet"
expect "sed -i 's|\"_roomType\": \"Bathroom\", \"_lockElementAnchor\"|\"_roomType\": \"None\", \"_lockElementAnchor\"|' scenes/HomeScreen.json" \
  "scenes/HomeScreen.json: Rooms/Bathroom: HouseRoom._roomType: the room type None has no room in the settings"
expect "sed -i 's|\"_roomType\": \"Bathroom\", \"_lockElementAnchor\"|\"_roomType\": \"None\", \"_lockElementAnchor\"|' scenes/HomeScreen.json" \
  "scenes/HomeScreen.json: Rooms: HouseRoom._roomType: the settings' room Bathroom has no room in the home scene"
expect "sed -i 's|{\"name\": \"ScenariosManager\", \"components\"|{\"name\": \"ScenariosManager\", \"rotation\": [0, 90, 0], \"components\"|' scenes/HomeScreen.json" \
  "scenes/HomeScreen.json: ScenariosManager: ScenariosManager: the scenario runner must sit at the origin, unrotated, at unit scale"
expect "sed -i '/{\"name\": \"HomeHandler\"/d' scenes/HomeScreen.json" \
  "scenes/HomeScreen.json: HomeHandler: the home scene needs exactly one HomeHandler, and has 0"
# The story's scenes: every action and pre-story step has a template with a scene class, the marks the
# class reads and the home objects it acts on are set, the toilet's path has a point, and no story asks
# for two purchases in a row.
expect "rm prefabs/Scenarios/S01_06_Toilet.json" \
  "prefabs/Scenarios/S01_06_Toilet.json: a story step plays the scene 'S01_06_Toilet', which has no template"
expect "echo '{\"root\": {\"name\": \"S01_06_Toilet\"}}' > prefabs/Scenarios/S01_06_Toilet.json" \
  "prefabs/Scenarios/S01_06_Toilet.json: S01_06_Toilet: the template's root holds no scene class to play"
expect "sed -i 's|\"_roomPoint\": \"S01_01_Dream_Outro/RoomPoint\"|\"_roomPoint\": null|' prefabs/Scenarios/S01_01_Dream_Outro.json" \
  "prefabs/Scenarios/S01_01_Dream_Outro.json: S01_01_Dream_Outro: S01_01_Dream_Outro._roomPoint: the scene reads this mark, and it is not set"
expect "sed -i 's|\"_taxi\": \"Street/Taxi\"|\"_taxi\": null|' scenes/HomeScreen.json" \
  "scenes/HomeScreen.json: HomeLevelObjects: HomeLevelObjects._taxi: the scene S01_02_GirlArriving acts on it, and it is not set"
expect "python3 -c 'import json; p=\"prefabs/Scenarios/S01_06_Toilet.json\"; d=json.load(open(p)); d[\"root\"][\"children\"][0][\"components\"][0][\"fields\"][\"_points\"]=[]; json.dump(d, open(p, \"w\"))'" \
  "prefabs/Scenarios/S01_06_Toilet.json: S01_06_Toilet: S01_06_Toilet._way: the hero's path has no point to walk to"
expect "python3 -c 'import json; p=\"settings/GameSettings.json\"; d=json.load(open(p)); s=[m for m in d[\"_metaStories\"] if m[\"_storyType\"] == \"Kitchen_Flowers\"][0][\"_storySteps\"]; s.insert(1, dict(s[1])); json.dump(d, open(p, \"w\"))'" \
  "settings/GameSettings.json: Kitchen_Flowers: _storySteps[2]: a second shop step right after a shop step"
# The cheat panel is drawn above everything, its palettes have two textures each, its controls are
# named after their fields.
expect "sed -i 's|\"_sortingOrder\": 2000|\"_sortingOrder\": 20|' scenes/CheatPanel.json" \
  "scenes/CheatPanel.json: CheatPanel: Canvas._sortingOrder: the cheat panel's canvas must be drawn above everything"
expect "sed -i '/\"office_marble\",\\?$/d; s|\"office_wood\",|\"office_wood\"|' scenes/CheatPanel.json" \
  "scenes/CheatPanel.json: CheatPanel: CheatMenuPanel._officeTextures: the office palette has 1 textures, not 2"
expect "sed -i 's|CheatPanel/Panel/AddBucks:Button|CheatPanel/Panel/Close:Button|' scenes/CheatPanel.json" \
  "scenes/CheatPanel.json: CheatPanel: CheatMenuPanel._addBucks: names the control CheatPanel/Panel/Close, which should be named AddBucks"
expect "echo '{\"objects\": [{\"name\": \"Canvas\", \"rect\": {}, \"components\": [{\"type\": \"ButtonEffect\"}]}]}' > scenes/Broken.json" \
  "scenes/Broken.json: Canvas: ButtonEffect: the effect belongs on a flare whose parent is the button it sweeps"
echo "broken content rejected"
