/*
 * Waits for the session's win event, then runs a coroutine that loads the truck and starts its
 * drive. Loaded bodies become children of the truck, so a single tween on the truck carries them
 * all.
 */
#include "level/GarbageTruck.h"

#include <algorithm>
#include <vector>

#include "level/GameState.h"
#include "level/PlayerCharacterServices.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/ValueTraits.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/routines/Coroutines.h"
#include "platform/tween/TweenShortcuts.h"

HOUSEDAYS_COMPONENT(GarbageTruck);

void GarbageTruck::Describe(engine::json::Members<GarbageTruck>& m) {
    m.Field("_bounds", &GarbageTruck::_bounds);
}

std::vector<std::string> GarbageTruck::RequiredReferences() {
    return {"_bounds"};
}

void GarbageTruck::Awake() {
    GameState* session = GameState::Instance();
    if (!session) {
        engine::Log::Error(name() + ": a garbage truck without a level session never drives off.");
        return;
    }
    // The handler captures this, so OnDestroy has to drop the subscription.
    _sceneCompleted =
        session->SceneCompleted.Subscribe([this] { engine::StartCoroutine(this, LoadAndDriveOff()); });
}

void GarbageTruck::OnDestroy() {
    _sceneCompleted.Reset();
}

engine::Routine GarbageTruck::LoadAndDriveOff() {
    co_yield engine::WaitForSeconds(kLoadDelay);
    Load();
    engine::Transform* truck = transform();
    // The target is worked out once, when the drive starts: a truck at x = 5 whose right is the
    // world's x axis ends at x = 15. The ease makes it pull away slowly and gain speed.
    engine::DOMove(truck, truck->position() + truck->right() * kDriveDistance, kDriveTime)
        .SetEase(engine::Ease::InCubic);
}

void GarbageTruck::Load() {
    engine::BoxCollider* bounds = _bounds.get();
    if (!bounds) {
        engine::Log::Error(name() + ": the garbage truck has no loading box; it drives off empty.");
        return;
    }
    engine::Transform* truck = transform();
    engine::Transform* box = bounds->transform();
    std::vector<engine::Rigidbody*> bodies;
    // The overlap query takes half extents, so a box sized 4, 2, 6 is passed as 2, 1, 3. A body
    // with several colliders can turn up several times and is listed once.
    for (const engine::Ref<engine::Collider>& collider :
         engine::Physics::OverlapBox(box->position(), bounds->size() / 2, box->rotation())) {
        engine::Rigidbody* body = collider ? collider->attachedRigidbody() : nullptr;
        if (!body || std::find(bodies.begin(), bodies.end(), body) != bodies.end()) continue;
        // The truck's own bodies (and anything it rides on) would make a loop of parents.
        engine::Transform* at = body->transform();
        if (at->IsChildOf(truck) || truck->IsChildOf(at)) continue;
        bodies.push_back(body);
    }
    // Parents change only after the search is finished. Done during it, a body nested under
    // another would pass for the truck's own as soon as its parent had been moved.
    for (engine::Rigidbody* body : bodies) {
        // Physics must neither move the bodies on its own nor let them collide while they ride.
        body->SetIsKinematic(true);
        body->SetDetectCollisions(false);
        body->transform()->SetParent(truck);
        if (!body->CompareTag("Player")) continue;
        // The hero's visible body follows its body on its own; it has to ride along too.
        if (auto* hero = body->GetComponent<PlayerCharacterServices>()) {
            if (engine::Transform* animator = hero->AnimatorTransform()) animator->SetParent(truck);
        }
    }
}
