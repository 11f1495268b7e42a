#pragma once
// The game's authored content on disk: scene files (content/scenes/NAME.json), prefab files
// (content/prefabs/NAME.json, NAME may hold folders: "3dItems/chair") and the project's tags and
// layers (content/project.json); animator controllers (content/animators/NAME.json) and the mesh
// list (content/meshes.json). Mounting indexes the folder once; scenes, prefabs and controllers are
// then found by name through that index only, so a name from outside can never reach another file.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/content/ObjectFile.h"
#include "platform/json/Node.h"

namespace engine {

class ContentLibrary {
public:
    // Indexes `root` and makes its scenes and prefabs loadable on the current engine. False (logged)
    // when the folder or its project file cannot be read.
    static bool Mount(const std::filesystem::path& root);
    static bool IsMounted();
    // Loads a scene now, as SceneManager::LoadScene does, handing the problems of its file to `errors`
    // instead of the log. False when no scene has the name or its file cannot be built (the scene is
    // then loaded empty); warnings alone do not make it fail.
    static bool LoadScene(const std::string& name, std::vector<ContentError>& errors);
    static std::optional<std::filesystem::path> SceneFile(const std::string& name);
    static std::optional<std::filesystem::path> PrefabFile(const std::string& name);
    static std::optional<std::filesystem::path> AnimatorFile(const std::string& name);
    static std::vector<std::string> AnimatorNames();
    // content/meshes.json, when the mounted folder has one.
    static std::optional<std::filesystem::path> MeshesFile();
    static std::vector<std::string> SceneNames();
    static std::vector<std::string> PrefabNames();

    // Reads and parses a content file; false with the reason when it is missing, too big or not JSON.
    static bool ReadFile(const std::filesystem::path& file, json::Node& out, std::string& error);
    // Builds a prefab's template from its file, for Resources and the content check.
    static GameObject* BuildPrefab(const std::string& name, std::vector<ContentError>& errors);
    // Builds a scene file's objects as templates, for the scene loader and the content check.
    static bool BuildScene(const std::string& name, std::vector<GameObject*>& roots,
                           std::vector<ContentError>& errors);
};

}  // namespace engine
