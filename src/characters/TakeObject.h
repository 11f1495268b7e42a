#pragma once
// Starts a level with the hero already carrying an object: before the level's first frame the hero
// takes it, and the stick is told, so that the first tap puts it down.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"

class PlayerCharacter;
class PortableObject;

class TakeObject : public engine::Behaviour {
public:
    // Set by the scene.
    engine::Ref<PlayerCharacter> _playerCharacter;
    engine::Ref<PortableObject> _portableObject;

    void Start() override;

    static void Describe(engine::json::Members<TakeObject>& m);
    static std::vector<std::string> RequiredReferences() { return {"_playerCharacter", "_portableObject"}; }
};
