/*
 * Applies a look's id to a list of variants. Object variants are all set on each call, while
 * material variants act on a match alone, so an unknown id hides the objects but leaves the
 * material as it was.
 */
#include "characters/CharacterClothesController.h"

#include "platform/content/RefTraits.h"
#include "platform/json/ValueTraits.h"
#include "platform/render/Renderer.h"

void CharacterClothesController::Describe(engine::json::Members<CharacterClothesController>& m) {
    m.Field("_hats", &CharacterClothesController::_hats)
        .Field("_suits", &CharacterClothesController::_suits)
        .Field("_renderer", &CharacterClothesController::_renderer);
}

void CharacterClothesController::SetSubject(const std::vector<ObjectCustomizationContainer>& list,
                                            const std::string& id) {
    // With the ids A, B, A and the look A, the first and third are shown.
    for (const auto& container : list) container.SetActive(container.Id() == id);
}

void CharacterClothesController::SetSubject(const std::vector<MaterialCustomizationContainer>& list,
                                            int materialIndex, const std::string& id) {
    for (const auto& container : list) {
        if (container.Id() == id) container.Apply(_renderer.get(), materialIndex);
    }
}
