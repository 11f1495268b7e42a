/*
 * Scene files give the filter its mesh under "sharedMesh", by a name that MeshTraits looks up.
 */
#include "platform/render/MeshFilter.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/render/MeshTraits.h"

namespace engine {

HOUSEDAYS_COMPONENT(MeshFilter);

void MeshFilter::Describe(json::Members<MeshFilter>& m) {
    m.Property("sharedMesh", &MeshFilter::sharedMesh, &MeshFilter::SetSharedMesh);
}

}  // namespace engine
