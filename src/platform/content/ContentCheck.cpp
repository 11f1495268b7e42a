/*
 * Builds each indexed prefab and scene once to see what goes wrong, and gathers the problems in a
 * single list. Run first compares the registered component types with their editor fields, then
 * builds prefabs, then scenes, and last looks up the names the game opens. The steps append to the
 * same vector, so a failure in one does not keep the next from running. Whatever was built is
 * handed to Destroy as soon as its placement checks are done.
 */
#include "platform/content/ContentCheck.h"

#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/RequiredContent.h"

namespace engine {
namespace {

// A required reference must be one of the type's editor fields, or no file could ever set it.
void CheckRequiredReferenceNames(std::vector<ContentError>& errors) {
    for (const ComponentType* type : ComponentRegistry::All()) {
        for (const std::string& name : type->requiredReferences) {
            const json::MemberInfo* member =
                type->description ? type->description->Find(name, json::Scope::Saved) : nullptr;
            // Finding a member is not enough: its own name must equal the listed one exactly, the
            // same test the file reader makes on field names.
            if (!member || member->name != name)
                errors.push_back(
                    {"(code)", type->name, name, "a required reference that is not an editor field"});
        }
    }
}

// Runs the placement checks of every component on `object` and below it.
void CheckPlacements(const GameObject& object, const std::string& file, const std::string& parentPath,
                     std::vector<ContentError>& errors) {
    // Names are joined from the root down without a leading slash: "Canvas" holding "Button" gives
    // "Canvas/Button".
    std::string path = parentPath.empty() ? object.name() : parentPath + "/" + object.name();
    for (Component* component : object.GetComponents<Component>()) {
        const ComponentType* type = ComponentRegistry::FindFor(*component);
        if (!type || !type->checkPlacement) continue;
        ContentCheckReport report(file, path, type->name);
        type->checkPlacement(*component, report);
        errors.insert(errors.end(), report.Errors().begin(), report.Errors().end());
    }
    Transform* transform = object.transform();
    for (int i = 0; i < transform->childCount(); ++i)
        CheckPlacements(*transform->GetChild(i)->gameObject(), file, path, errors);
}

}  // namespace

std::vector<ContentError> ContentCheck::Run(const std::vector<std::string>& requiredScenes) {
    std::vector<ContentError> errors;
    CheckRequiredReferenceNames(errors);
    for (const std::string& name : ContentLibrary::PrefabNames()) {
        if (GameObject* root = ContentLibrary::BuildPrefab(name, errors)) {
            CheckPlacements(*root, "prefabs/" + name + ".json", "", errors);
            Destroy(root);
        }
    }
    for (const std::string& name : ContentLibrary::SceneNames()) {
        std::vector<GameObject*> roots;
        // When this fails, `roots` is still empty, because ObjectFile::Build destroys its objects
        // itself and hands out roots only on success.
        if (ContentLibrary::BuildScene(name, roots, errors)) {
            for (GameObject* root : roots) {
                CheckPlacements(*root, "scenes/" + name + ".json", "", errors);
                Destroy(root);
            }
        }
    }
    std::vector<std::string> scenes = RequiredContent::Scenes();
    scenes.insert(scenes.end(), requiredScenes.begin(), requiredScenes.end());
    // The two lists are joined without removing duplicates, so a missing scene named in both is
    // reported twice.
    for (const std::string& name : scenes) {
        if (!SceneManager::CanLoad(name))
            errors.push_back(
                {"scenes/" + name + ".json", "", "", "the game opens this scene but it does not exist"});
    }
    // Existence is tested first, so a missing name gives one error and not a second one about
    // building nothing.
    for (const std::string& name : RequiredContent::Prefabs()) {
        // Prefab files were built above; templates made in code are built here.
        if (!Resources::Exists(name)) {
            errors.push_back(
                {"prefabs/" + name + ".json", "", "", "the game opens this prefab but it does not exist"});
        } else if (!ContentLibrary::PrefabFile(name) && !Resources::Load(name)) {
            errors.push_back(
                {"prefabs/" + name + ".json", "", "", "the template made in code builds nothing"});
        }
    }
    return errors;
}

}  // namespace engine
