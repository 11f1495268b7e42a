#pragma once
// Makes the home's characters from templates, one template per character type.
#include <map>
#include <optional>
#include <vector>

#include "characters/BaseCharacter.h"
#include "foundation/CharacterType.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"

class CharactersFactory : public engine::Behaviour {
public:
    // Set by the scene: at most one template per type.
    std::vector<engine::Ref<BaseCharacter>> _charactersTemplates;

    // A new, active copy of the type's template under `root`; null (logged) for a type without one.
    BaseCharacter* CreateCharacter(::CharacterType type, engine::Transform* root);

    static void Describe(engine::json::Members<CharactersFactory>& m);

private:
    // Built from the templates on the first call and kept; a type listed twice keeps its first one.
    const std::map<::CharacterType, engine::Ref<BaseCharacter>>& TemplatesByType();

    std::optional<std::map<::CharacterType, engine::Ref<BaseCharacter>>> _characterTemplatesByType;
};
