#pragma once
// The hero's hat and suit variants, switched by the look's id: exactly the variants with that id are
// shown, and an id that none has shows none.
#include <string>
#include <vector>

#include "characters/MaterialCustomizationContainer.h"
#include "characters/ObjectCustomizationContainer.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"

namespace engine {
class Renderer;
}

class CharacterClothesController {
public:
    // Set by the scene.
    std::vector<ObjectCustomizationContainer> _hats;
    std::vector<ObjectCustomizationContainer> _suits;
    // Whose material slots the material variants replace.
    engine::Ref<engine::Renderer> _renderer;

    void SetHat(const std::string& id) { SetSubject(_hats, id); }
    void SetSuit(const std::string& id) { SetSubject(_suits, id); }
    // Shows the variants whose id is `id` (case-sensitive) and hides all others.
    void SetSubject(const std::vector<ObjectCustomizationContainer>& list, const std::string& id);
    // Every variant with the id puts its material in the renderer's slot, in list order (the last one
    // stays); the others are left as they are.
    void SetSubject(const std::vector<MaterialCustomizationContainer>& list, int materialIndex,
                    const std::string& id);

    static void Describe(engine::json::Members<CharacterClothesController>& m);
};
