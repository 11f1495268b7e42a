#pragma once
// A mesh known by its box alone, centred on its object.
#include "platform/render/Mesh.h"

namespace testing_support {

inline engine::MeshPtr BoxMesh(engine::Vector3 size) {
    engine::Mesh mesh;
    mesh.name = "Box";
    mesh.bounds = engine::Bounds(engine::Vector3::zero(), size);
    return engine::Meshes::Add(mesh);
}

}  // namespace testing_support
