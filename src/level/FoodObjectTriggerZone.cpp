/*
 * Feeds a bystander from several delivery zones and makes him burst once enough food is eaten.
 * Awake subscribes to the zones and sums their targets into _count; a delivery passes the checks
 * in OnObjectRecieved, joins _portableObjects and gets a tween sequence that moves and eats it.
 * Eaten then adds it to _collected, and the length of that list decides when the last swelling and
 * Burst follow. One meal runs at a time, since a new food first completes the sequence held in
 * _eating.
 */
#include "level/FoodObjectTriggerZone.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "level/FatGuyStomachServices.h"
#include "level/NPCServices.h"
#include "level/ObjectReactionServices.h"
#include "level/ObjectTriggerZone.h"
#include "level/PlayerCharacterServices.h"
#include "level/PortableObject.h"
#include "level/TypedObjectTrigger.h"
#include "level/Vfx.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/ValueTraits.h"
#include "services/SoundPlayer.h"

HOUSEDAYS_COMPONENT(FoodObjectTriggerZone);

void FoodObjectTriggerZone::Describe(engine::json::Members<FoodObjectTriggerZone>& m) {
    m.Field("_npc", &FoodObjectTriggerZone::_npc)
        .Field("_fatGuyStomach", &FoodObjectTriggerZone::_fatGuyStomach)
        .Field("_foodPose", &FoodObjectTriggerZone::_foodPose)
        .Field("_typedObjectTrigger", &FoodObjectTriggerZone::_typedObjectTrigger)
        .Field("_playerCharacter", &FoodObjectTriggerZone::_playerCharacter)
        .Field("_zones", &FoodObjectTriggerZone::_zones);
}

void FoodObjectTriggerZone::Awake() {
    // Two zones of one colour count that colour twice, as each is fed on its own.
    std::int64_t count = 0;
    for (const engine::Ref<ObjectTriggerZone>& zone : _zones) {
        if (!zone) continue;
        _zoneSubscriptions.push_back(
            zone->ObjectRecieved.Subscribe([this](PortableObject* food) { OnObjectRecieved(food); }));
        // A negative target counts as zero, so it cannot lower the sum of the other zones.
        if (_typedObjectTrigger)
            count += std::max(0, _typedObjectTrigger->GetDestinationCount(zone->Color()));
    }
    // Two unset targets of 2147483647 add up to 4294967294, which fits the 64-bit sum and is then
    // cut to the largest int.
    _count = static_cast<int>(std::min<std::int64_t>(count, std::numeric_limits<int>::max()));
}

int FoodObjectTriggerZone::Wanted(const PortableObject& food) const {
    // Without a goal nothing is wanted, so OnObjectRecieved turns every food away.
    return _typedObjectTrigger ? _typedObjectTrigger->GetDestinationCount(food.ObjectColor()) : 0;
}

int FoodObjectTriggerZone::AcceptedLike(const PortableObject& food) const {
    // Counts accepted foods rather than eaten ones, so a food still being eaten already takes up
    // its colour's place. Entries whose food is gone are skipped.
    return static_cast<int>(std::count_if(_portableObjects.begin(), _portableObjects.end(),
                                          [&food](const engine::Ref<PortableObject>& accepted) {
                                              return accepted &&
                                                     accepted->ObjectColor() == food.ObjectColor();
                                          }));
}

void FoodObjectTriggerZone::OnObjectRecieved(PortableObject* portableObject) {
    if (!portableObject) return;
    // A food that comes in again (a second collider of it, or back from the plate) is being eaten already.
    if (std::find(_portableObjects.begin(), _portableObjects.end(), portableObject) != _portableObjects.end())
        return;
    // With a target of 2, the third food of that colour finds 2 accepted and is left alone.
    if (AcceptedLike(*portableObject) >= Wanted(*portableObject)) return;
    // The food before is finished first (on the plate, eaten, gone), so that every accepted food is
    // eaten and the burst follows the last one.
    _eating.Kill(true);
    // Added before StartEating, which takes the list's size as the number of foods including this
    // one.
    _portableObjects.emplace_back(portableObject);
    if (_npc) _npc->SetReactionAnimation(BaseCharacterReactionAnimationType::Reaction_Sit_Eating);
    StartEating(portableObject);
}

void FoodObjectTriggerZone::StartEating(engine::Ref<PortableObject> food) {
    // Never fuller than full before the burst, whatever the zones add up to.
    auto accepted = static_cast<float>(_portableObjects.size());
    // With 4 wanted, the second food gives 2 / 4 and a belly of 50. If 5 were accepted the divisor
    // would become 5 and the share stay at 1; it is also at least 1, so there is no division by
    // zero.
    float share = accepted / std::max(static_cast<float>(_count), accepted);
    // Tagged with the zone, so that the eating dies with it.
    _eating = engine::Tweens::NewSequence()
                  .Insert(0, TweenBlend(share * kFullBlend, kEatTime))
                  .InsertCallback(kMoveDelay, [this, food] { MoveToPlate(food.get()); })
                  .OnComplete([this, food] { Eaten(food); })
                  .SetTarget(this);
}

engine::Tween FoodObjectTriggerZone::TweenBlend(float end, float duration) const {
    // The lambdas hold their own reference to the stomach instead of this; once the stomach is
    // gone they read 0 and write nothing.
    engine::Ref<FatGuyStomachServices> stomach = _fatGuyStomach;
    return engine::Tweens::To<float>([stomach] { return stomach ? stomach->Blend() : 0.0f; },
                                     [stomach](float blend) {
                                         if (stomach) stomach->SetBlend(blend);
                                     },
                                     end, duration);
}

void FoodObjectTriggerZone::MoveToPlate(PortableObject* food) const {
    if (food && _foodPose) food->transform()->SetPosition(_foodPose->position());
}

void FoodObjectTriggerZone::Eaten(const engine::Ref<PortableObject>& food) {
    if (!food) return;
    // A food finished early has not been moved yet.
    MoveToPlate(food.get());
    _collected.push_back(food);
    // Switched off rather than destroyed, because Burst shows the same objects again and copies
    // them.
    food->gameObject()->SetActive(false);
    if (static_cast<int>(_collected.size()) < _count) return;
    // This tween is not stored in _eating, so the Kill in OnObjectRecieved does not finish it
    // early.
    TweenBlend(kBurstBlend, kBurstTime).OnComplete([this] { Burst(); }).SetTarget(this);
}

void FoodObjectTriggerZone::Burst() {
    engine::Transform* body = _npc ? _npc->AnimatorTransform() : nullptr;
    // Without an animated body the burst happens above the zone itself.
    engine::Vector3 at = (body ? body : transform())->position() + engine::Vector3::up() * kBurstHeight;
    for (const engine::Ref<PortableObject>& food : _collected) {
        if (!food) continue;
        engine::Transform* piece = food->transform();
        // The food was left switched off by Eaten, so it is moved first and reappears already at
        // the burst point. With its ten copies, three eaten foods make 33 pieces.
        piece->SetPosition(at);
        food->gameObject()->SetActive(true);
        for (int i = 0; i < kCopiesPerFood; ++i)
            engine::Instantiate(*food->gameObject(), at, piece->rotation(), piece->parent());
    }
    if (body) body->gameObject()->SetActive(false);
    Vfx::CreateExplosion(at);
    if (SoundPlayer* sounds = SoundPlayer::Instance()) sounds->PersonExplosion();
    if (_playerCharacter) {
        engine::Transform* hero = _playerCharacter->AnimatorTransform();
        // When the hero has no animator transform, the cast reaches the component behind the
        // services interface and uses its own transform; if that fails too, a null target is
        // passed on.
        if (!hero) {
            if (auto* component = dynamic_cast<engine::Component*>(_playerCharacter.get()))
                hero = component->transform();
        }
        ObjectReactionServices::Create(kBurstEmoji, hero);
    }
}
