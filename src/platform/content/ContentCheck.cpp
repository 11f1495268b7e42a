#include "platform/content/ContentCheck.h"

#include "platform/Engine.h"
#include "platform/content/ContentLibrary.h"

namespace engine {

std::vector<ContentError> ContentCheck::Run(const std::vector<std::string>& requiredScenes) {
    std::vector<ContentError> errors;
    for (const std::string& name : ContentLibrary::PrefabNames()) {
        if (GameObject* root = ContentLibrary::BuildPrefab(name, errors)) Destroy(root);
    }
    for (const std::string& name : ContentLibrary::SceneNames()) {
        std::vector<GameObject*> roots;
        if (ContentLibrary::BuildScene(name, roots, errors)) {
            for (GameObject* root : roots) Destroy(root);
        }
    }
    for (const std::string& name : requiredScenes) {
        if (!SceneManager::CanLoad(name))
            errors.push_back(
                {"scenes/" + name + ".json", "", "", "the game names this scene but it does not exist"});
    }
    return errors;
}

}  // namespace engine
