#pragma once
// Shows emoji over a home object (the cat, say) a second after the hero comes within reach of an
// object of one colour, as long as that object is still there and switched on by then.
#include <vector>

#include "characters/ObjectHomeEmoji.h"
#include "foundation/ObjectColor.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"

class PortableObject;

class PlayerCharacterObjectReaction : public engine::Behaviour {
public:
    PlayerCharacterObjectReaction() = default;
    // A copy listens from its own enable on.
    PlayerCharacterObjectReaction(const PlayerCharacterObjectReaction& other)
        : engine::Behaviour(other),
          _objectHomeEmoji(other._objectHomeEmoji),
          _objectColor(other._objectColor),
          _reactions(other._reactions) {}

    engine::Ref<ObjectHomeEmoji> _objectHomeEmoji;
    ::ObjectColor _objectColor = ::ObjectColor::None;
    // The emoji numbers to pick from.
    std::vector<int> _reactions;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(engine::json::Members<PlayerCharacterObjectReaction>& m);
    static std::vector<std::string> RequiredReferences();

private:
    void OnObjectCanBeTaken(PortableObject* object);

    engine::Subscription _objectCanBeTaken;
};
