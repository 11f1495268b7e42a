/*
 * Builds each scene of the content library in turn, looks through its objects for a carryable one
 * and for a take registry, and destroys the objects again. A scene with the first but not the
 * second gives one error, so the result is empty when the scenes are in order.
 */
#include "level/CarryingContentCheck.h"

#include <string>

#include "platform/Transform.h"

#include "level/ObjectsInteractionsHandler.h"
#include "level/PortableObject.h"
#include "platform/Engine.h"
#include "platform/content/ContentLibrary.h"

namespace {

std::string PathOf(const engine::GameObject& object) {
    std::string path = object.name();
    // Each parent's name goes in front, so the path reads from the root down: an object C under B
    // under A gives "A/B/C".
    for (engine::Transform* at = object.transform()->parent(); at; at = at->parent())
        path = at->gameObject()->name() + "/" + path;
    return path;
}

}  // namespace

std::vector<engine::ContentError> CheckCarryingScenes() {
    std::vector<engine::ContentError> errors;
    for (const std::string& name : engine::ContentLibrary::SceneNames()) {
        std::vector<engine::GameObject*> roots;
        // A scene that does not build is reported by the general check already.
        std::vector<engine::ContentError> buildErrors;
        if (!engine::ContentLibrary::BuildScene(name, roots, buildErrors)) continue;
        // Both findings are gathered over all the roots before they are judged, since the registry
        // may stand under a different root than the carryable object. Only the first carryable
        // object is kept, to give the error a place to point at.
        const engine::GameObject* firstCarried = nullptr;
        bool hasRegistry = false;
        for (engine::GameObject* root : roots) {
            // Built for the check, the objects sleep: inactive ones count.
            auto carried = root->GetComponentsInChildren<PortableObject>(true);
            if (!firstCarried && !carried.empty()) firstCarried = carried.front()->gameObject();
            hasRegistry =
                hasRegistry || !root->GetComponentsInChildren<ObjectsInteractionsHandler>(true).empty();
        }
        if (firstCarried && !hasRegistry) {
            errors.push_back({"scenes/" + name + ".json", PathOf(*firstCarried), "ObjectsInteractionsHandler",
                              "a scene with carryable objects needs an ObjectsInteractionsHandler"});
        }
        // The roots go only after the error is written, because its path is read from the live
        // object.
        for (engine::GameObject* root : roots) engine::Destroy(root);
    }
    return errors;
}
