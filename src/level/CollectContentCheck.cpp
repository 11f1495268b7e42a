/*
 * Builds each scene, gathers its goals and its trigger zones from all the roots, and compares
 * every goal with every zone by colour. The mismatches of all scenes are returned in one list, and
 * each scene's objects are destroyed before the next is built.
 */
#include "level/CollectContentCheck.h"

#include <algorithm>
#include <string>

#include "level/ObjectTriggerZone.h"
#include "level/TypedObjectTrigger.h"
#include "platform/Engine.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/RefTraits.h"

namespace {

// True as soon as one pair has the colour; a goal without pairs matches no colour.
bool HasPair(const TypedObjectTrigger& goal, ObjectColor color) {
    return std::any_of(goal._typePairs.begin(), goal._typePairs.end(),
                       [color](const TypedObjectTrigger::TypePair& pair) { return pair.Color() == color; });
}

void CheckZones(const std::string& file, const std::vector<engine::GameObject*>& roots,
                std::vector<engine::ContentError>& errors) {
    // Built for the check, the objects sleep: inactive ones count.
    std::vector<const TypedObjectTrigger*> goals;
    // Goals and zones are collected first and compared afterwards, so that a zone is found
    // whichever root it stands under and in whatever order the roots come.
    std::vector<const ObjectTriggerZone*> zones;
    for (engine::GameObject* root : roots) {
        for (const TypedObjectTrigger* goal : root->GetComponentsInChildren<TypedObjectTrigger>(true))
            goals.push_back(goal);
        for (const ObjectTriggerZone* zone : root->GetComponentsInChildren<ObjectTriggerZone>(true))
            zones.push_back(zone);
    }
    // A scene without a goal gives no errors, whatever its zones. With several goals a zone must
    // match each of them: with two goals and three zones there are six comparisons, and a zone
    // that neither goal has a pair for is reported twice, once with each goal's path.
    for (const TypedObjectTrigger* goal : goals) {
        for (const ObjectTriggerZone* zone : zones) {
            if (HasPair(*goal, zone->Color())) continue;
            // The registered type is looked up from the zone itself, so that the error names the
            // component as registered; the plain class name stands in when no type is found.
            const engine::ComponentType* type = engine::ComponentRegistry::FindFor(*zone);
            errors.push_back({file, engine::PathOf(*zone->gameObject()),
                              (type ? type->name : std::string("ObjectTriggerZone")) + "._color",
                              ObjectColorName(zone->Color()) + " has no pair in the TypedObjectTrigger of " +
                                  engine::PathOf(*goal->gameObject()) +
                                  "; the zone would count toward nothing"});
        }
    }
}

}  // namespace

std::vector<engine::ContentError> CheckCollectScenes() {
    std::vector<engine::ContentError> errors;
    for (const std::string& name : engine::ContentLibrary::SceneNames()) {
        std::vector<engine::GameObject*> roots;
        // A scene that does not build is reported by the general check already.
        std::vector<engine::ContentError> buildErrors;
        if (!engine::ContentLibrary::BuildScene(name, roots, buildErrors)) continue;
        CheckZones("scenes/" + name + ".json", roots, errors);
        for (engine::GameObject* root : roots) engine::Destroy(root);
    }
    return errors;
}
