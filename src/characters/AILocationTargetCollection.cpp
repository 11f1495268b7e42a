/*
 * Works out where a wandering character may go next. The spots come from the scene through
 * Describe, and each query filters them by kind, by distance from one position to leave out, and
 * by what the home's rooms handler says of the point. Positions are read afresh on every call, so
 * a spot that moves counts where it stands now.
 */
#include "characters/AILocationTargetCollection.h"

#include "characters/HomeHandlerServices.h"
#include "platform/Engine.h"
#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/ValueTraits.h"

HOUSEDAYS_COMPONENT(AILocationTargetCollection);

namespace {
// Spots this close count as the same place.
constexpr float kSamePlace = 1e-5f;
}  // namespace

void AILocationTarget::Describe(engine::json::Members<AILocationTarget>& m) {
    m.Field("_targetType", &AILocationTarget::_targetType).Field("_transform", &AILocationTarget::_transform);
}

void AILocationTargetCollection::Describe(engine::json::Members<AILocationTargetCollection>& m) {
    m.Field("_locationTargets", &AILocationTargetCollection::_locationTargets);
}

AILocationTargetCollection* AILocationTargetCollection::Instance() {
    return engine::CachedInstance(_instance);
}

std::vector<engine::Vector3> AILocationTargetCollection::GetAwailableTargets(AILocationTargetType type,
                                                                             engine::Vector3 skip) const {
    std::vector<engine::Vector3> targets;
    HomeHandlerServices* home = HomeHandlerServices::Instance();
    if (!home) return targets;
    const HouseRoomsHandlerServices& rooms = home->HouseRoomsHandler();
    for (const AILocationTarget& target : _locationTargets) {
        // An entry whose transform is unset or gone is passed over, as the next line needs one.
        if (target._targetType != type || !target._transform) continue;
        engine::Vector3 position = target._transform->position();
        // The length is squared, so the limit is too: a spot 0.001 away gives 1e-6, above 1e-10,
        // and stays.
        if ((position - skip).sqrMagnitude() < kSamePlace * kSamePlace) continue;
        if (rooms.IsPointAvailable(position)) targets.push_back(position);
    }
    return targets;
}
