/*
 * Copies the template that belongs to a character type. The lookup map is built from the scene's
 * list on first use, so later changes to the list have no effect. Failures are logged with the
 * factory's name and the type, and the caller gets null.
 */
#include "characters/CharactersFactory.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/EnumNames.h"

HOUSEDAYS_COMPONENT(CharactersFactory);

namespace {

// A value without a name is logged as its number, so the message still tells which type was meant.
std::string NameOf(CharacterType type) {
    auto name = engine::json::EnumToName(type);
    return name ? std::string(*name) : std::to_string(static_cast<int>(type));
}

}  // namespace

void CharactersFactory::Describe(engine::json::Members<CharactersFactory>& m) {
    m.Field("_charactersTemplates", &CharactersFactory::_charactersTemplates);
}

const std::map<CharacterType, engine::Ref<BaseCharacter>>& CharactersFactory::TemplatesByType() {
    if (_characterTemplatesByType) return *_characterTemplatesByType;
    auto& byType = _characterTemplatesByType.emplace();
    for (const auto& characterTemplate : _charactersTemplates) {
        // Empty slots in the list are skipped, since the type is read from the template itself.
        if (!characterTemplate) continue;
        CharacterType type = characterTemplate->CharacterType();
        // emplace inserts nothing when the type is already there, and its false result reveals the
        // duplicate.
        if (!byType.emplace(type, characterTemplate).second) {
            engine::Log::Error(name() + ": a second template for the character " + NameOf(type) + " (" +
                               characterTemplate->gameObject()->name() + ") is left out");
        }
    }
    return byType;
}

BaseCharacter* CharactersFactory::CreateCharacter(CharacterType type, engine::Transform* root) {
    const auto& byType = TemplatesByType();
    auto found = byType.find(type);
    // The map holds Refs, so a template destroyed since the map was built is still found but tests
    // as null.
    if (found == byType.end() || !found->second) {
        engine::Log::Error(name() + ": no template for the character " + NameOf(type));
        return nullptr;
    }
    BaseCharacter* character = engine::Instantiate(*found->second, root);
    if (!character) {
        engine::Log::Error(name() + ": the template of the character " + NameOf(type) +
                           " could not be copied");
        return nullptr;
    }
    // A copy of a template that is kept inactive would otherwise stay hidden.
    character->gameObject()->SetActive(true);
    return character;
}
