/*
 * Ties each cross-section setting to the name it is stored under; changing a string here breaks
 * the match with data already written.
 */
#include "platform/rope/MeshConfigurator.h"

#include "platform/json/MathTraits.h"

namespace Lashline {

void MeshConfigurator::Describe(engine::json::Members<MeshConfigurator>& m) {
    m.Field("BendCrossectionsNumber", &MeshConfigurator::BendCrossectionsNumber);
    m.Field("VertexNumber", &MeshConfigurator::VertexNumber);
    m.Field("FlipNormals", &MeshConfigurator::FlipNormals);
    m.Field("Profile", &MeshConfigurator::Profile);
}

}  // namespace Lashline
