/*
 * Walks the stories in the settings and collects an error for each scripted scene that could not
 * play as set up. The home scene is built once for its object registry, against which the scenes'
 * needs are checked; each action's template is built, read through the component registry's member
 * descriptions and destroyed again. Errors are gathered in one list instead of stopping at the
 * first, so a single run shows them together.
 */
#include "home/ScenarioTemplatesContentCheck.h"

#include <string>

#include "home/HomeLevelObjects.h"
#include "home/ScenarioBehaviour.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/RefTraits.h"
#include "platform/json/EnumNames.h"

namespace {

constexpr const char* kSettingsFile = "settings/GameSettings.json";
constexpr const char* kHomeScene = "HomeScreen";
constexpr const char* kHomeFile = "scenes/HomeScreen.json";

// Whether the component's editor field `name` holds something: a reference that points nowhere
// writes as null. An unknown name counts as unset.
bool IsFieldSet(const engine::Component& component, const std::string& name) {
    const engine::ComponentType* type = engine::ComponentRegistry::FindFor(component);
    const engine::json::MemberInfo* member =
        type && type->description ? type->description->Find(name, engine::json::Scope::Saved) : nullptr;
    if (!member) return false;
    engine::json::Node value;
    // The member's own writer turns the field into a JSON node, so this works for any field type.
    // Only null counts as unset; any other value, whatever it is, counts as set.
    member->write(&component, value);
    return value.kind != engine::json::Node::Kind::Null;
}

std::string StoryName(const MetaStoryData& story) {
    return engine::json::EnumNameOrNumber(story.StoryType());
}

void CheckShopSteps(const MetaStoryData& story, std::vector<engine::ContentError>& errors) {
    const std::vector<MetaStoryStepData>& steps = story.StorySteps();
    // Starts at 1 because each step is compared with the one before it, so lists of no or one step
    // pass. Three shop steps in a row give two errors, at _storySteps[1] and _storySteps[2].
    for (std::size_t i = 1; i < steps.size(); ++i) {
        if (steps[i].Type() == MetaStoryStepType::Shop && steps[i - 1].Type() == MetaStoryStepType::Shop)
            errors.push_back({kSettingsFile, StoryName(story), "_storySteps[" + std::to_string(i) + "]",
                              "a second shop step right after a shop step, whose answer the home screen "
                              "would no longer deliver"});
    }
}

// The registry's objects a scene acts on, reported against the home scene.
void CheckLevelObjects(const ScenarioBehaviour& scene, const std::string& id,
                       const HomeLevelObjects* registry, std::vector<engine::ContentError>& errors) {
    for (const std::string& name : scene.RequiredLevelObjects()) {
        // Without a registry every required name is reported, with an empty object path since
        // there is no object to point at.
        if (registry && IsFieldSet(*registry, name)) continue;
        errors.push_back({kHomeFile, registry ? engine::PathOf(*registry->gameObject()) : std::string(),
                          "HomeLevelObjects." + name, "the scene " + id + " acts on it, and it is not set"});
    }
}

// Checks one scene id from the template file down to its marks. For an id "Intro" the prefab name
// is "Scenarios/Intro" and errors are filed under "prefabs/Scenarios/Intro.json".
void CheckTemplate(const std::string& id, const HomeLevelObjects* registry,
                   std::vector<engine::ContentError>& errors) {
    const std::string name = "Scenarios/" + id;
    const std::string file = "prefabs/" + name + ".json";
    if (id.empty() || !engine::ContentLibrary::PrefabFile(name)) {
        errors.push_back({file, "", "", "a story step plays the scene '" + id + "', which has no template"});
        return;
    }
    // A file that does not build is reported by the general check.
    std::vector<engine::ContentError> buildErrors;
    engine::GameObject* root = engine::ContentLibrary::BuildPrefab(name, buildErrors);
    if (!root) return;
    const auto* scene = root->GetComponent<ScenarioBehaviour>();
    // The class must be registered as well as present: its name and fields are looked up through
    // the registry, and without an entry IsFieldSet would call every mark unset.
    if (!scene || !engine::ComponentRegistry::FindFor(*scene)) {
        errors.push_back({file, root->name(), "", "the template's root holds no scene class to play"});
    } else {
        const std::string typeName = engine::ComponentRegistry::FindFor(*scene)->name;
        for (const std::string& mark : scene->RequiredMarks()) {
            if (!IsFieldSet(*scene, mark))
                errors.push_back({file, root->name(), typeName + "." + mark,
                                  "the scene reads this mark, and it is not set"});
        }
        CheckLevelObjects(*scene, id, registry, errors);
    }
    // The built copy is needed until its marks and level objects have been checked, so it goes
    // last, whether or not a scene class was found.
    engine::Destroy(root);
}

}  // namespace

std::vector<engine::ContentError> CheckScenarioTemplates(const GameSettings& settings) {
    std::vector<engine::ContentError> errors;
    std::vector<engine::GameObject*> roots;
    // These build errors are not passed on. If the build yields no registry, that still shows up,
    // as an error for each level object a scene needs.
    std::vector<engine::ContentError> buildErrors;
    engine::ContentLibrary::BuildScene(kHomeScene, roots, buildErrors);
    std::vector<HomeLevelObjects*> registries = engine::ComponentsUnder<HomeLevelObjects>(roots);
    const HomeLevelObjects* registry = registries.empty() ? nullptr : registries.front();
    for (const MetaStoryData& story : settings.MetaStories()) {
        CheckShopSteps(story, errors);
        // The pre-story step is held apart from the story's steps, so it needs its own test. Only
        // action steps have their id looked up as a template. A scene used by two steps is built
        // and reported twice.
        if (story.PreStoryStep().Type() == MetaStoryStepType::Action)
            CheckTemplate(story.PreStoryStep().Id(), registry, errors);
        for (const MetaStoryStepData& step : story.StorySteps())
            if (step.Type() == MetaStoryStepType::Action) CheckTemplate(step.Id(), registry, errors);
    }
    // The registry pointer leads into these objects, so they are destroyed only after the last
    // story is checked.
    for (engine::GameObject* root : roots) engine::Destroy(root);
    return errors;
}
