/*
 * Writes a configured material into one slot of a renderer by reading its material list, changing
 * one entry and handing the whole list back.
 */
#include "characters/MaterialCustomizationContainer.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/json/ValueTraits.h"
#include "platform/render/MaterialTraits.h"
#include "platform/render/Renderer.h"

void MaterialCustomizationContainer::Describe(engine::json::Members<MaterialCustomizationContainer>& m) {
    m.Field("_id", &MaterialCustomizationContainer::_id)
        .Field("_material", &MaterialCustomizationContainer::_material);
}

void MaterialCustomizationContainer::Apply(engine::Renderer* renderer, int materialIndex) const {
    if (!renderer) {
        engine::Log::Error("MaterialCustomizationContainer '" + _id +
                           "': no renderer to put the material on");
        return;
    }
    std::vector<engine::MaterialPtr> materials = renderer->sharedMaterials();
    // The sign is tested before the cast to an unsigned index. With two slots, 0 and 1 pass while
    // -1 and 2 are logged; a renderer without slots refuses any index.
    if (materialIndex < 0 || materialIndex >= static_cast<int>(materials.size())) {
        engine::Log::Error("MaterialCustomizationContainer '" + _id + "': " + renderer->gameObject()->name() +
                           " has no material slot " + std::to_string(materialIndex) + " (it has " +
                           std::to_string(materials.size()) + ")");
        return;
    }
    // Changes the local list only; the renderer gets it with the call below.
    materials[static_cast<std::size_t>(materialIndex)] = _material;
    renderer->SetSharedMaterials(std::move(materials));
}
