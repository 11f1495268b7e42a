#pragma once
// The home scene's spots for the wandering girl and cat.
#include <vector>

#include "characters/AILocationTarget.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/json/Members.h"

class AILocationTargetCollection : public engine::Behaviour {
public:
    // Set in the scene.
    std::vector<AILocationTarget> _locationTargets;

    // The cached collection, else the first one found in the loaded scenes; null when there is none.
    static AILocationTargetCollection* Instance();

    // The positions, in list order, of the spots of `type` other than `skip` that lie in an unlocked
    // room; none without a home handler to tell which rooms are unlocked.
    std::vector<engine::Vector3> GetAwailableTargets(AILocationTargetType type, engine::Vector3 skip) const;

    static void Describe(engine::json::Members<AILocationTargetCollection>& m);

private:
    inline static engine::Ref<AILocationTargetCollection> _instance;
};
