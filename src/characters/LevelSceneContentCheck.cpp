/*
 * Checks built level scenes against the needs of a playable day and returns what is lacking as a
 * list of content errors. CheckLevelScenes walks the listed names, skips repeats, reports names
 * with no authored scene, builds the rest and hands their root objects to CheckScene. CheckScene
 * only appends to the shared error list, so one pass can report several faults of one scene. The
 * built roots must live until CheckScene is done with them and are destroyed right after.
 */
#include "characters/LevelSceneContentCheck.h"

#include <algorithm>

#include "characters/GameplayCamera.h"
#include "characters/PlayerCharacter.h"
#include "level/Level.h"
#include "level/ObjectsInteractionsHandler.h"
#include "level/QuestTrigger.h"
#include "platform/Engine.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/RefTraits.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace {

constexpr const char* kFloorTag = "Floor";

// Walks the tree depth first, a parent before its children, and keeps going below a match, so a
// tagged child of a tagged object is found too. The order decides which floor an error is reported
// on.
void FindTagged(engine::GameObject* object, const std::string& tag, std::vector<engine::GameObject*>& found) {
    if (object->CompareTag(tag)) found.push_back(object);
    for (engine::Transform* child : object->transform()->children())
        FindTagged(child->gameObject(), tag, found);
}

// A collider that stops what walks on it and moves with nothing.
bool IsStaticFloor(const engine::GameObject& object) {
    // Looks at the colliders of the tagged object itself; a collider on an untagged child does not
    // count. One fitting collider is enough, whatever the others are.
    for (const engine::Collider* collider : object.GetComponents<engine::Collider>()) {
        if (!collider->isTrigger() && !collider->GetComponentInParent<engine::Rigidbody>(true)) return true;
    }
    return false;
}

// Names a goal by its registered component type; a type the registry does not know falls back to
// the general name.
std::string TypeName(const engine::Component& component) {
    const engine::ComponentType* type = engine::ComponentRegistry::FindFor(component);
    return type ? type->name : std::string("QuestTrigger");
}

void CheckScene(const std::string& file, const std::vector<engine::GameObject*>& roots,
                std::vector<engine::ContentError>& errors) {
    const engine::GameObject* levelRoot = nullptr;
    // Only the roots are asked, so a Level further down the tree does not count. The first root
    // that has one wins.
    for (const engine::GameObject* root : roots) {
        if (root->GetComponent<Level>()) {
            levelRoot = root;
            break;
        }
    }
    // What is missing has no object of its own; it is reported on the level's root when there is one.
    std::string at = levelRoot ? engine::PathOf(*levelRoot) : std::string();
    // Captures by reference, so it reads the path worked out above. That path is empty when no
    // root has Level, which is the case for the Level error itself.
    auto missing = [&](const std::string& what, const std::string& message) {
        errors.push_back({file, at, what, message});
    };

    if (!levelRoot) missing("Level", "a level scene needs a root object with Level");
    std::vector<QuestTrigger*> goals = engine::ComponentsUnder<QuestTrigger>(roots);
    if (goals.empty()) missing("QuestTrigger", "a level scene needs a goal (a QuestTrigger), and has none");
    // Starts at the second goal: three goals give two errors, each pointing back to the first.
    // With no goal or one the loop does not run.
    for (std::size_t i = 1; i < goals.size(); ++i) {
        errors.push_back({file, engine::PathOf(*goals[i]->gameObject()), TypeName(*goals[i]),
                          "a second goal; a level scene has exactly one, and the first is on " +
                              engine::PathOf(*goals[0]->gameObject())});
    }
    if (engine::ComponentsUnder<PlayerCharacter>(roots).empty())
        missing("PlayerCharacter", "a level scene needs the hero (prefab Characters/Hero)");
    if (engine::ComponentsUnder<GameplayCamera>(roots).empty())
        missing("GameplayCamera", "a level scene needs the gameplay camera (prefab Cameras/GameplayCamera)");
    if (engine::ComponentsUnder<ObjectsInteractionsHandler>(roots).empty())
        missing("ObjectsInteractionsHandler", "a level scene needs an ObjectsInteractionsHandler");

    std::vector<engine::GameObject*> floors;
    for (engine::GameObject* root : roots) FindTagged(root, kFloorTag, floors);
    // One good floor among several is enough: a trigger floor beside a static one passes. When
    // none fits, a single error goes to the first floor found.
    if (floors.empty()) {
        missing("tag", "a level scene needs a floor tagged \"Floor\"");
    } else if (std::none_of(floors.begin(), floors.end(),
                            [](const engine::GameObject* floor) { return IsStaticFloor(*floor); })) {
        errors.push_back({file, engine::PathOf(*floors.front()), "Collider",
                          "the floor needs a static collider that is not a trigger"});
    }
}

}  // namespace

std::vector<engine::ContentError> CheckLevelScenes(const std::vector<std::string>& levels) {
    std::vector<engine::ContentError> errors;
    std::vector<std::string> authored = engine::ContentLibrary::SceneNames();
    std::vector<std::string> checked;
    for (const std::string& name : levels) {
        // A scene listed twice is checked once.
        if (std::find(checked.begin(), checked.end(), name) != checked.end()) continue;
        // Noted before the existence test, so a missing scene that is listed twice is also
        // reported once.
        checked.push_back(name);
        // The day would leave the player home each time it is asked for.
        if (std::find(authored.begin(), authored.end(), name) == authored.end()) {
            errors.push_back({"scenes/" + name + ".json", "", "",
                              "the settings name this level scene but it does not exist"});
            continue;
        }
        std::vector<engine::GameObject*> roots;
        // A scene that does not build is reported by the general check already.
        std::vector<engine::ContentError> buildErrors;
        if (!engine::ContentLibrary::BuildScene(name, roots, buildErrors)) continue;
        CheckScene("scenes/" + name + ".json", roots, errors);
        // The errors hold their paths as text, so the objects can go once the check has run.
        // Without this each checked scene would leave its objects behind for the next one.
        for (engine::GameObject* root : roots) engine::Destroy(root);
    }
    return errors;
}
