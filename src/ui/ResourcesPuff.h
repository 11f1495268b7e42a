#pragma once
// The coin burst played when money is paid: coins spring out around where the money came from, then
// fly one after another in arcs to the money counter, with callbacks at the first arrival, at each
// arrival and at the last. Coins are copies of the type's template ("BucksPuff", "GemsPuff") and are
// destroyed once they arrive. Game time.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "foundation/ResourceType.h"
#include "platform/Transform.h"
#include "platform/Vector.h"

class ResourcesPuff {
public:
    // Seconds between two coins.
    static constexpr float Delay = 0.03f;
    // The coin template of each type.
    inline static const std::map<ResourceType, std::string> Names{{ResourceType::Bucks, "BucksPuff"},
                                                                  {ResourceType::Gems, "GemsPuff"}};

    // From the source's position to the target's, the coins made beside the target (under its parent).
    static void Show(int count, engine::Transform* source, engine::Transform* target, ResourceType type,
                     std::function<void()> firstHitCallback, std::function<void()> flyEndRepeatFx,
                     std::function<void()> callback, std::optional<float> startingScale = std::nullopt);
    // The same to a world position, the coins made under `parent`. Without a starting scale each coin
    // grows to full size from a random one. Nothing to fly calls `callback` at once.
    static void Show(int count, engine::Transform* source, engine::Transform* parent,
                     engine::Vector3 targetPosition, ResourceType type,
                     std::function<void()> firstHitCallback, std::function<void()> flyEndRepeatFx,
                     std::function<void()> callback, std::optional<float> startingScale = std::nullopt);

    // How many coins fly for an amount: the amount itself below 15, else a hundredth of it for bucks
    // and a tenth for other types, kept within 15 to 30.
    static int GetParticlesCountFor(int value, ResourceType type);
};
