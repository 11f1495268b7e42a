#include "platform/render/Mesh.h"

#include <map>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/content/ContentLibrary.h"

namespace engine {
namespace {

using Kind = json::Node::Kind;

// The meshes of an engine by name; the content's list is read on first use.
struct MeshLibrary {
    std::map<std::string, MeshPtr, std::less<>> meshes;
    bool contentRead = false;
};

bool ReadVector(const json::Node& node, Vector3& out) {
    if (node.kind != Kind::Array || node.items.size() != 3) return false;
    float values[3];
    for (int i = 0; i < 3; ++i) {
        const json::Node& item = node.items[static_cast<std::size_t>(i)];
        if (item.kind == Kind::Integer) {
            values[i] = static_cast<float>(item.integer);
        } else if (item.kind == Kind::Float) {
            values[i] = static_cast<float>(item.number);
        } else {
            return false;
        }
    }
    out = {values[0], values[1], values[2]};
    return true;
}

void ReadContentList(MeshLibrary& library) {
    library.contentRead = true;
    auto file = ContentLibrary::MeshesFile();
    if (!file) return;
    json::Node root;
    std::string error;
    if (!ContentLibrary::ReadFile(*file, root, error)) {
        Log::Error("Meshes: meshes.json " + error);
        return;
    }
    for (const auto& entry : root.members) {
        if (entry.key != "meshes" || entry.value.kind != Kind::Array) continue;
        for (const auto& item : entry.value.items) {
            Mesh mesh;
            Vector3 center, size = Vector3::one();
            bool good = item.kind == Kind::Object;
            for (const auto& field : item.members) {
                if (field.key == "name" && field.value.kind == Kind::String) {
                    mesh.name = field.value.text;
                } else if (field.key == "center") {
                    good = good && ReadVector(field.value, center);
                } else if (field.key == "size") {
                    good = good && ReadVector(field.value, size);
                } else if (field.key == "blendShapes" && field.value.kind == Kind::Integer &&
                           field.value.integer >= 0 && field.value.integer <= 256) {
                    mesh.blendShapeCount = static_cast<int>(field.value.integer);
                } else {
                    good = false;
                }
            }
            if (!good || mesh.name.empty()) {
                Log::Error(
                    "Meshes: meshes.json has a mesh entry that is not {name, center, size, blendShapes}");
                continue;
            }
            mesh.bounds = Bounds(center, size);
            auto shared = std::make_shared<const Mesh>(std::move(mesh));
            library.meshes.emplace(shared->name, shared);
        }
    }
}

}  // namespace

MeshPtr Meshes::Find(const std::string& name) {
    MeshLibrary& library = Engine::Current().Service<MeshLibrary>();
    if (!library.contentRead && ContentLibrary::IsMounted()) ReadContentList(library);
    auto found = library.meshes.find(name);
    return found == library.meshes.end() ? nullptr : found->second;
}

MeshPtr Meshes::Add(Mesh mesh) {
    auto shared = std::make_shared<const Mesh>(std::move(mesh));
    Engine::Current().Service<MeshLibrary>().meshes[shared->name] = shared;
    return shared;
}

}  // namespace engine
