/*
 * Reads the content's mesh list, builds each entry from built-in primitives and keeps the results
 * by name on the current engine. ReadList does the parsing for two callers: Find stores the meshes
 * and logs the problems, while CheckContent drops the meshes and returns the problems. Once the
 * file itself has been read, a bad entry is reported and gives no mesh, but its neighbours still
 * load. The stored list is filled once per engine, on the first Find with content mounted, and Add
 * may put meshes in before or after that.
 */
#include "platform/render/Mesh.h"

#include <map>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/content/ContentLibrary.h"

namespace engine {
namespace {

using Kind = json::Node::Kind;

constexpr const char* kFile = "meshes.json";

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
        // The range test is negated so that NaN, which fails both comparisons, is refused along
        // with values at or beyond 10000 in either direction.
        if (!(values[i] > -1e4f && values[i] < 1e4f)) return false;
    }
    // Written only when all three numbers have passed, so a bad vector leaves the part's default
    // size or offset in place.
    out = {values[0], values[1], values[2]};
    return true;
}

// One primitive with its placement, from an entry or a part of one.
bool ReadPart(const json::Node& node, const std::string& path, MeshPart& part,
              std::vector<ContentError>& errors, bool partsAllowed) {
    // A problem is recorded and reading goes on, so one run reports every bad field. With
    // partsAllowed the keys that ReadList handles itself are let through; inside a part they count
    // as unknown. A missing primitive is no error here: the callers check for an empty name.
    bool good = true;
    for (const auto& field : node.members) {
        if (field.key == "primitive") {
            if (field.value.kind != Kind::String || !PrimitiveGeometry(field.value.text)) {
                std::string shown = field.value.kind == Kind::String ? "'" + field.value.text + "'"
                                                                     : json::Summarize(field.value);
                errors.push_back({kFile, path, field.key, shown + " is not a built-in primitive"});
                good = false;
            } else {
                part.primitive = field.value.text;
            }
        } else if (field.key == "size" || field.key == "offset") {
            if (!ReadVector(field.value, field.key == "size" ? part.size : part.offset)) {
                errors.push_back({kFile, path, field.key,
                                  "expected three numbers, found " + json::Summarize(field.value)});
                good = false;
            }
        } else if (!partsAllowed ||
                   (field.key != "name" && field.key != "parts" && field.key != "blendShapes")) {
            errors.push_back({kFile, path, field.key, "unknown key"});
            good = false;
        }
    }
    return good;
}

std::vector<MeshPtr> ReadList(std::vector<ContentError>& errors) {
    std::vector<MeshPtr> meshes;
    auto file = ContentLibrary::MeshesFile();
    // Content without a mesh file is allowed and gives an empty list with no error.
    if (!file) return meshes;
    json::Node root;
    std::string error;
    if (!ContentLibrary::ReadFile(*file, root, error)) {
        errors.push_back({kFile, "", "", error});
        return meshes;
    }
    const json::Node* list = nullptr;
    for (const auto& member : root.members) {
        if (member.key == "meshes" && member.value.kind == Kind::Array) {
            list = &member.value;
        } else {
            // A "meshes" member that is not an array lands here too and leaves the list null.
            errors.push_back({kFile, "", member.key, "expected only a \"meshes\" list"});
        }
    }
    if (!list) return meshes;
    std::map<std::string, int> seen;
    for (std::size_t i = 0; i < list->items.size(); ++i) {
        const json::Node& entry = list->items[i];
        std::string path = "meshes[" + std::to_string(i) + "]";
        if (entry.kind != Kind::Object) {
            errors.push_back({kFile, path, "", "expected an object"});
            continue;
        }
        std::string name;
        // The name is found before anything else is read because later errors use it in place of
        // the index: for an entry named "crate", the path "meshes[2]" becomes "crate" and its
        // second part "crate/parts[1]".
        for (const auto& field : entry.members) {
            if (field.key == "name" && field.value.kind == Kind::String && !field.value.text.empty())
                name = field.value.text;
        }
        if (name.empty()) {
            errors.push_back({kFile, path, "name", "missing"});
            continue;
        }
        path = name;
        int blendShapes = 0;
        std::vector<MeshPart> parts;
        MeshPart single;
        // The entry is first read as if it were a part, since a mesh of one piece gives its
        // primitive, size and offset directly.
        bool good = ReadPart(entry, path, single, errors, true);
        for (const auto& field : entry.members) {
            if (field.key == "blendShapes") {
                // The range is checked before the cast to int, so a huge count cannot be narrowed
                // into one that looks valid.
                if (field.value.kind == Kind::Integer && field.value.integer >= 0 &&
                    field.value.integer <= 256) {
                    blendShapes = static_cast<int>(field.value.integer);
                } else {
                    errors.push_back({kFile, path, "blendShapes", "expected a count from 0 to 256"});
                    good = false;
                }
            } else if (field.key == "parts" && field.value.kind == Kind::Array) {
                for (std::size_t p = 0; p < field.value.items.size(); ++p) {
                    MeshPart part;
                    std::string partPath = path + "/parts[" + std::to_string(p) + "]";
                    const json::Node& item = field.value.items[p];
                    bool read = item.kind == Kind::Object && ReadPart(item, partPath, part, errors, false);
                    // Reported only when the rest of the part was good; a refused primitive also
                    // leaves the name empty but has its own error already.
                    if (read && part.primitive.empty())
                        errors.push_back({kFile, partPath, "primitive", "missing"});
                    if (!read || part.primitive.empty()) {
                        good = false;
                        continue;
                    }
                    parts.push_back(part);
                }
            }
        }
        // An entry may have both forms: its own primitive comes first, then the parts in file
        // order, so a primitive with two parts gives three pieces.
        if (!single.primitive.empty()) parts.insert(parts.begin(), single);
        if (good && parts.empty()) {
            errors.push_back({kFile, path, "primitive", "a mesh names a primitive or a list of parts"});
            continue;
        }
        // The first entry of a name wins. One with bad fields still takes its name, so a later
        // entry of that name is reported as a second one even though the first gave no mesh.
        if (!seen.emplace(name, 0).second) {
            errors.push_back({kFile, path, "name", "a second mesh of that name"});
            continue;
        }
        if (good) meshes.push_back(Meshes::Build(name, parts, blendShapes));
    }
    return meshes;
}

}  // namespace

MeshPtr Meshes::Build(std::string name, const std::vector<MeshPart>& parts, int blendShapeCount) {
    auto geometry = std::make_shared<MeshGeometry>();
    for (const auto& part : parts) {
        auto primitive = PrimitiveGeometry(part.primitive);
        // One unknown primitive gives up the whole mesh rather than leaving a piece out.
        if (!primitive) return nullptr;
        geometry->Append(*primitive, part.offset, part.size);
    }
    Mesh mesh{std::move(name), geometry->ComputeBounds(), blendShapeCount, geometry};
    return std::make_shared<Mesh>(std::move(mesh));
}

std::vector<ContentError> Meshes::CheckContent() {
    // Works on a fresh reading and leaves MeshLibrary alone, so running it does not change what
    // Find returns.
    std::vector<ContentError> errors;
    ReadList(errors);
    return errors;
}

MeshPtr Meshes::Find(const std::string& name) {
    MeshLibrary& library = Engine::Current().Service<MeshLibrary>();
    // While no content is mounted the flag stays false, so a Find made too early does not stop a
    // later one from reading the list.
    if (!library.contentRead && ContentLibrary::IsMounted()) {
        // Set before the reading so that a broken file is read and logged once, not at every Find.
        library.contentRead = true;
        std::vector<ContentError> errors;
        // emplace keeps an entry that is already there, so a mesh added in code before this point
        // wins over the content's mesh of the same name.
        for (MeshPtr& mesh : ReadList(errors)) library.meshes.emplace(mesh->name, mesh);
        for (const auto& error : errors) Log::Error("Meshes: " + error.ToString());
    }
    auto found = library.meshes.find(name);
    return found == library.meshes.end() ? nullptr : found->second;
}

MeshPtr Meshes::Add(Mesh mesh) {
    auto shared = std::make_shared<Mesh>(std::move(mesh));
    // Assignment replaces an earlier entry, unlike the emplace in Find. Holders of the old pointer
    // keep the old mesh; only later lookups give the new one. The name is taken from the shared
    // copy because the argument has been moved from.
    Engine::Current().Service<MeshLibrary>().meshes[shared->name] = shared;
    return shared;
}

}  // namespace engine
