/*
 * Builds each scene of the content library, searches its objects for wall pieces and a destruction
 * manager, and destroys what it built. A scene yields at most one error, which points at the first
 * piece found.
 */
#include "level/DestructionContentCheck.h"

#include <string>

#include "level/DestructibleObject.h"
#include "level/DestructionManager.h"
#include "platform/Engine.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/RefTraits.h"

std::vector<engine::ContentError> CheckDestructionScenes() {
    std::vector<engine::ContentError> errors;
    for (const std::string& name : engine::ContentLibrary::SceneNames()) {
        std::vector<engine::GameObject*> roots;
        // A scene that does not build is reported by the general check already.
        std::vector<engine::ContentError> buildErrors;
        if (!engine::ContentLibrary::BuildScene(name, roots, buildErrors)) continue;
        const engine::GameObject* firstPiece = nullptr;
        bool hasManager = false;
        for (engine::GameObject* root : roots) {
            // Built for the check, the objects sleep: inactive ones count.
            auto pieces = root->GetComponentsInChildren<DestructibleObject>(true);
            if (!firstPiece && !pieces.empty()) firstPiece = pieces.front()->gameObject();
            // Gathered over all roots before judging, since the manager may sit under a different
            // root than the pieces.
            hasManager = hasManager || !root->GetComponentsInChildren<DestructionManager>(true).empty();
        }
        if (firstPiece && !hasManager) {
            errors.push_back({"scenes/" + name + ".json", engine::PathOf(*firstPiece), "DestructionManager",
                              "a scene with wall pieces needs a DestructionManager"});
        }
        // Comes after the error is recorded, because the path is read from a piece that belongs to
        // these roots.
        for (engine::GameObject* root : roots) engine::Destroy(root);
    }
    return errors;
}
