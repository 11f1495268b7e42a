#pragma once
// Meshes in scene files are named; a name that the mesh list lacks is an error of the file.
#include "platform/json/ValueTraits.h"
#include "platform/render/Mesh.h"

namespace engine::json {

template <>
struct ValueTraits<MeshPtr> {
    static void Write(const MeshPtr& mesh, Node& out) {
        if (mesh) {
            out.SetText(mesh->name);
        } else {
            out.SetNull();
        }
    }
    static bool Read(const Node& node, MeshPtr& mesh, Reader& reader) {
        if (node.kind == Node::Kind::Null) {
            mesh = nullptr;
            return true;
        }
        if (node.kind != Node::Kind::String)
            return reader.Fail("expected a mesh name, found " + Summarize(node));
        mesh = Meshes::Find(node.text);
        if (!mesh) return reader.Fail("no mesh named '" + node.text + "' in meshes.json");
        return true;
    }
};

}  // namespace engine::json
