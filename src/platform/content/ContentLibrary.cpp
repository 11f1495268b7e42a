/*
 * Keeps an index from content names to files, held as a service of the current engine, and turns
 * an indexed file into game objects on request. Mount fills the index, applies the project file
 * and registers callbacks with SceneManager and Resources. A later load by name comes back through
 * those callbacks to BuildScene or BuildPrefab, which read the file and pass the parsed tree to
 * ObjectFile::Build. Prefabs nested in a file go through Resources again, so building can re-enter
 * this code. The index therefore also tracks the prefabs under construction and where scene
 * problems should go.
 */
#include "platform/content/ContentLibrary.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <utility>

#include "platform/Engine.h"
#include "platform/EngineScenes.h"
#include "platform/LayerMask.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/json/ValueTraits.h"
#include "platform/render/SortingLayers.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// 16 shifted left by 20 is 16,777,216 bytes, or 16 MiB; a file of exactly that size is still read.
constexpr std::uintmax_t kMaxFileBytes = 16u << 20;

// What mounting and loading remember between calls. The map keys are paths below their folder,
// with forward slashes and no extension, such as "3dItems/chair".
struct Index {
    // Set by the first Mount that succeeds and not cleared again here, so that mounting a second
    // time does not add the scene provider twice.
    bool mounted = false;
    std::map<std::string, fs::path> scenes;
    std::map<std::string, fs::path> prefabs;
    std::map<std::string, fs::path> animators;
    fs::path root;
    // Prefabs being built right now, so that one that holds itself is an error, not a stack overflow.
    std::set<std::string> building;
    // Where the problems of scene files loaded now go instead of the log (start-up).
    std::vector<ContentError>* report = nullptr;
};

Index& CurrentIndex() {
    return Engine::Current().Service<Index>();
}

// Only adds to `into`; a folder that does not exist leaves it as it was, so each kind of content
// is optional. The error_code overloads keep file system errors from throwing, and a step that
// fails ends the walk with the names found so far kept.
void IndexFolder(const fs::path& folder, std::map<std::string, fs::path>& into) {
    std::error_code error;
    if (!fs::is_directory(folder, error)) return;
    for (auto it = fs::recursive_directory_iterator(folder, fs::directory_options::none, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file(error) || it->path().extension() != ".json") continue;
        fs::path relative = fs::relative(it->path(), folder, error);
        // Only the last extension goes, so "a.b.json" is named "a.b". The generic form uses
        // forward slashes on every platform, which keeps names the same everywhere.
        std::string name = relative.replace_extension().generic_string();
        if (!Resources::IsSafeName(name)) {
            Log::Warning("Content: skipped the oddly named file " + it->path().string());
            continue;
        }
        into[name] = it->path();
    }
}

// The project file is optional, so its absence counts as success. Entries take effect as they are
// met: when a later one is bad, Mount fails but the tags and layers set before it stay.
bool ApplyProject(const fs::path& file) {
    std::error_code exists;
    if (!fs::exists(file, exists)) return true;
    json::Node node;
    std::string error;
    if (!ContentLibrary::ReadFile(file, node, error)) {
        Log::Error("Content: " + file.string() + ": " + error);
        return false;
    }
    // The kind of the value is part of each test, so "tags" holding an object, for instance, falls
    // through to the last branch and is refused like an unknown key.
    for (const auto& [key, value] : node.members) {
        if (key == "tags" && value.kind == json::Node::Kind::Array) {
            for (const auto& tag : value.items) {
                if (tag.kind == json::Node::Kind::String) LayerMask::AddTag(tag.text);
            }
        } else if (key == "sortingLayers" && value.kind == json::Node::Kind::Array) {
            std::vector<std::string> names;
            for (const auto& name : value.items) {
                if (name.kind == json::Node::Kind::String) names.push_back(name.text);
            }
            SortingLayers::Set(std::move(names));
        } else if (key == "layers" && value.kind == json::Node::Kind::Object) {
            for (const auto& [number, name] : value.members) {
                // Parsed into 64 bits, "4294967296" keeps its value and fails the range test;
                // narrowed to 32 bits first, it would have become 0 and passed.
                std::int64_t layer = 0;
                // Checked before it narrows, so that a huge number cannot wrap onto a real layer.
                if (!json::ParseInteger(number, layer) || layer < 0 || layer >= LayerMask::kLayerCount ||
                    name.kind != json::Node::Kind::String ||
                    !LayerMask::SetLayerName(static_cast<int>(layer), name.text)) {
                    Log::Error("Content: " + file.string() + ": bad layer entry '" + number + "'");
                    return false;
                }
            }
        } else {
            Log::Error("Content: " + file.string() + ": unknown key '" + key + "'");
            return false;
        }
    }
    return true;
}

// Nested prefabs are looked up through Resources rather than the index, so they may also be
// templates made in code. The problems inside a nested file are logged by the provider below; the
// outer file only reports that it got no prefab.
GameObject* LookUpPrefab(const std::string& name) {
    return Resources::Load(name);
}

void LogErrors(const std::vector<ContentError>& errors) {
    for (const auto& error : errors)
        Log::Write(error.warning ? LogLevel::Warning : LogLevel::Error, "Content: " + error.ToString());
}

// Warnings, such as a required reference left unset, do not count as failure.
bool AnyError(const std::vector<ContentError>& errors) {
    return std::any_of(errors.begin(), errors.end(),
                       [](const ContentError& error) { return !error.warning; });
}

}  // namespace

bool ContentLibrary::ReadFile(const fs::path& file, json::Node& out, std::string& error) {
    std::error_code code;
    // The size is asked for before opening, so that an oversized file is refused without being
    // read into memory.
    auto size = fs::file_size(file, code);
    if (code) {
        error = "cannot be read";
        return false;
    }
    if (size > kMaxFileBytes) {
        error = "is too big for a content file";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Copying from rdbuf() bypasses the state of `in`, so what shows up here is a file that could
    // not be opened.
    if (!in && !in.eof()) {
        error = "cannot be read";
        return false;
    }
    return json::Parse(text.str(), out, error);
}

bool ContentLibrary::Mount(const fs::path& root) {
    std::error_code error;
    if (!fs::is_directory(root, error)) {
        Log::Error("Content: no content folder at " + root.string());
        return false;
    }
    Index& index = CurrentIndex();
    // IndexFolder only adds, so the maps are emptied first; otherwise names from a folder mounted
    // earlier would stay loadable.
    index.scenes.clear();
    index.prefabs.clear();
    IndexFolder(root / "scenes", index.scenes);
    IndexFolder(root / "prefabs", index.prefabs);
    index.animators.clear();
    IndexFolder(root / "animators", index.animators);
    index.root = root;
    if (!ApplyProject(root / "project.json")) return false;

    // One provider per index is enough, because the callback looks the name up when it is called
    // and so follows whatever folder was mounted last.
    if (!index.mounted) {
        index.mounted = true;
        SceneManager::AddBuilderProvider([](const std::string& name) -> std::optional<SceneBuilder> {
            if (!SceneFile(name)) return std::nullopt;
            // The name is captured by value because the builder runs after the provider has
            // returned.
            return SceneBuilder([name](Scene scene) {
                std::vector<GameObject*> roots;
                std::vector<ContentError> errors;
                bool built = BuildScene(name, roots, errors);
                // Read when the scene is built, not when the provider is added: LoadScene below
                // sets it just for the duration of its call, and other loads find it null and
                // write to the log.
                if (std::vector<ContentError>* report = CurrentIndex().report) {
                    report->insert(report->end(), errors.begin(), errors.end());
                } else {
                    LogErrors(errors);
                }
                // A failed build leaves the scene empty, as its objects have already been
                // destroyed.
                if (!built) return;
                for (GameObject* root : roots) EngineInternal().MoveToScene(root, scene.handle());
            });
        });
    }
    // The initialiser of a static runs once per process, not once per engine as with the scene
    // provider. The callback can therefore be asked when there is no engine, or a different one,
    // so it checks for an engine first and then uses that engine's index.
    static const bool resourcesProvider = [] {
        Resources::AddProvider([](const std::string& name) -> std::optional<Resources::TemplateBuilder> {
            if (!Engine::HasCurrent() || !PrefabFile(name)) return std::nullopt;
            return Resources::TemplateBuilder([name]() -> GameObject* {
                // Resources::Load has no error list to pass along, so problems found on this way
                // can only be logged.
                std::vector<ContentError> errors;
                GameObject* root = BuildPrefab(name, errors);
                LogErrors(errors);
                return root;
            });
        });
        return true;
    }();
    (void)resourcesProvider;
    return true;
}

bool ContentLibrary::IsMounted() {
    return Engine::HasCurrent() && CurrentIndex().mounted;
}

bool ContentLibrary::LoadScene(const std::string& name, std::vector<ContentError>& errors) {
    Index& index = CurrentIndex();
    // The former target is kept and put back, so that a load started while another one is
    // reporting does not cut off the outer one.
    std::vector<ContentError>* previous = std::exchange(index.report, &errors);
    Scene scene = SceneManager::LoadScene(name);
    index.report = previous;
    // The whole list is examined, including what the caller had in it before, so pass an empty one
    // if the result should speak for this scene alone.
    return scene.IsValid() && !AnyError(errors);
}

std::optional<fs::path> ContentLibrary::SceneFile(const std::string& name) {
    auto& scenes = CurrentIndex().scenes;
    auto it = scenes.find(name);
    return it == scenes.end() ? std::nullopt : std::optional<fs::path>(it->second);
}

std::optional<fs::path> ContentLibrary::PrefabFile(const std::string& name) {
    auto& prefabs = CurrentIndex().prefabs;
    auto it = prefabs.find(name);
    return it == prefabs.end() ? std::nullopt : std::optional<fs::path>(it->second);
}

std::optional<fs::path> ContentLibrary::AnimatorFile(const std::string& name) {
    auto& animators = CurrentIndex().animators;
    auto it = animators.find(name);
    return it == animators.end() ? std::nullopt : std::optional<fs::path>(it->second);
}

std::vector<std::string> ContentLibrary::AnimatorNames() {
    std::vector<std::string> names;
    for (auto& [name, path] : CurrentIndex().animators) names.push_back(name);
    return names;
}

// Looked for on disk at each call instead of being indexed, so a mesh list added after mounting is
// found as well.
std::optional<fs::path> ContentLibrary::MeshesFile() {
    Index& index = CurrentIndex();
    if (!index.mounted) return std::nullopt;
    std::error_code error;
    fs::path file = index.root / "meshes.json";
    return fs::is_regular_file(file, error) ? std::optional<fs::path>(file) : std::nullopt;
}

// Names come out sorted, since the index is an ordered map; the content check thus visits files in
// the same order on each run.
std::vector<std::string> ContentLibrary::SceneNames() {
    std::vector<std::string> names;
    for (auto& [name, path] : CurrentIndex().scenes) names.push_back(name);
    return names;
}

std::vector<std::string> ContentLibrary::PrefabNames() {
    std::vector<std::string> names;
    for (auto& [name, path] : CurrentIndex().prefabs) names.push_back(name);
    return names;
}

GameObject* ContentLibrary::BuildPrefab(const std::string& name, std::vector<ContentError>& errors) {
    auto file = PrefabFile(name);
    std::string fileName = "prefabs/" + name + ".json";
    if (!file) {
        errors.push_back({fileName, "", "", "no such prefab"});
        return nullptr;
    }
    Index& index = CurrentIndex();
    // The name stays in the set for as long as its build runs. If "a" holds "b" and "b" holds "a",
    // the lookup that leads back to "a" finds the name already there and stops with an error
    // instead of recursing.
    if (!index.building.insert(name).second) {
        errors.push_back({fileName, "", "", "the prefab holds an instance of itself"});
        return nullptr;
    }
    json::Node node;
    std::string error;
    std::vector<GameObject*> roots;
    bool built = false;
    if (!ReadFile(*file, node, error)) {
        errors.push_back({fileName, "", "", error});
    } else {
        // Building runs inside the engine's BuildPrefab; the lambda returns null because the
        // results leave through the captured `built` and `roots`.
        Engine::Current().BuildPrefab([&]() -> GameObject* {
            built = ObjectFile::Build(node, fileName, LookUpPrefab, roots, errors);
            return nullptr;
        });
    }
    // Reached after a failed read as well as after a build. A name left behind would make the next
    // build of this prefab claim that it holds itself.
    index.building.erase(name);
    return built && roots.size() == 1 ? roots.front() : nullptr;
}

bool ContentLibrary::BuildScene(const std::string& name, std::vector<GameObject*>& roots,
                                std::vector<ContentError>& errors) {
    auto file = SceneFile(name);
    std::string fileName = "scenes/" + name + ".json";
    if (!file) {
        errors.push_back({fileName, "", "", "no such scene"});
        return false;
    }
    json::Node node;
    std::string error;
    if (!ReadFile(*file, node, error)) {
        errors.push_back({fileName, "", "", error});
        return false;
    }
    bool built = false;
    Engine::Current().BuildPrefab([&]() -> GameObject* {
        built = ObjectFile::Build(node, fileName, LookUpPrefab, roots, errors);
        return nullptr;
    });
    return built;
}

}  // namespace engine
