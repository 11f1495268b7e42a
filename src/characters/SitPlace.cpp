/*
 * Seats characters by moving their visible body under the seat's transform and switching their own
 * object off, and reverses this when they stand up. Start and the trigger both lead to Sit, which
 * takes a free position and makes sure a watcher routine runs. The watcher checks the tilt once
 * per pass and calls StandUp, which gives the position back. The character's SitPlace link and the
 * list here must agree, since the watcher drops entries whose link points elsewhere.
 */
#include "characters/SitPlace.h"

#include <algorithm>
#include <utility>

#include "characters/BaseCharacter.h"
#include "characters/NPC.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/MathTraits.h"
#include "platform/json/ValueTraits.h"
#include "platform/physics/Collider.h"
#include "platform/routines/Coroutines.h"

HOUSEDAYS_COMPONENT(SitPlace);

namespace {
constexpr const char* kSeatableTag = "NPC";
}

void SitPlace::Describe(engine::json::Members<SitPlace>& m) {
    m.Field("_standUpAngle", &SitPlace::_standUpAngle)
        .Field("_characters", &SitPlace::_characters)
        .Field("_sitPositions", &SitPlace::_sitPositions);
}

bool SitPlace::CanSeat() const {
    // Strictly below: with the default 45, a tilt of 44 degrees still seats and exactly 45 does
    // not.
    return engine::Vector3::Angle(transform()->up(), engine::Vector3::up()) < _standUpAngle;
}

void SitPlace::Awake() {
    _freeSitPositions = _sitPositions;
}

void SitPlace::Start() {
    // From here on the list holds only those seated: the others listed stand where they were authored.
    std::vector<engine::Ref<BaseCharacter>> listed = std::exchange(_characters, {});
    for (const engine::Ref<BaseCharacter>& character : listed) {
        // Stops instead of skipping: a tipped or full seat can't take the later ones either.
        if (!CanSeat() || !HasFreePositions()) break;
        if (character && character->gameObject()->CompareTag(kSeatableTag)) Sit(character.get());
    }
}

void SitPlace::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->gameObject()->CompareTag(kSeatableTag)) return;
    if (CanSeat() && HasFreePositions()) Sit(other->GetComponent<BaseCharacter>());
}

void SitPlace::Sit(BaseCharacter* character) {
    // A character on the move, seated already, or without a body to put on the seat stays standing.
    if (!character || !character->CanSeat() || character->SitPlace() || !HasFreePositions()) return;
    engine::Transform* body = character->AnimatorTransform();
    if (!body) return;
    if (std::find(_characters.begin(), _characters.end(), character) == _characters.end())
        _characters.emplace_back(character);
    engine::Vector3 position = _freeSitPositions.front();
    _freeSitPositions.erase(_freeSitPositions.begin());
    // The body must leave the character's hierarchy before that object is switched off below, or
    // it would vanish with it.
    body->SetParent(transform(), false);
    body->SetLocalPosition(position);
    body->SetLocalRotation(engine::Quaternion::identity());
    character->SetSeatAnimation();
    character->gameObject()->SetActive(false);
    character->SetSitPlace(engine::Ref<SitPlace>(this));
    // Comes after the list entry and the link are set, because the watcher removes characters
    // lacking either link and ends on an empty list. A finished watcher is replaced here; a
    // running one picks up the newcomer.
    if (_watcher.IsDone()) _watcher = engine::StartCoroutine(this, Watch(engine::Ref<SitPlace>(this)));
}

void SitPlace::StandUp(BaseCharacter* character) {
    if (!character || character->SitPlace() != this) return;
    std::erase(_characters, character);
    engine::Transform* body = character->AnimatorTransform();
    engine::GameObject* object = character->gameObject();
    object->SetActive(true);
    if (body) {
        // Read while the body is still a child of the seat, so the value is local to the seat and
        // can be reused as a sitting position.
        _freeSitPositions.push_back(body->localPosition());
        engine::Vector3 floor = body->position();
        floor.y = 0;
        engine::Transform* own = character->transform();
        // The character's own forward sets the direction, not the seat's. A body at (2, 0.5, 3)
        // with its character facing +z puts the character at (2, 0, 4).
        own->SetPosition(floor + own->forward() * kStandUpStep);
        // Only after the character has moved, since the body then snaps to its origin.
        body->SetParent(own, false);
        body->SetLocalPosition(engine::Vector3::zero());
        body->SetLocalRotation(engine::Quaternion::identity());
    }
    character->SetStandUpAnimation();
    character->SetSitPlace({});
    if (auto* npc = dynamic_cast<NPC*>(character)) npc->GoReaction();
}

// One watcher serves every seated character: while the seat lies tipped, it stands them all up.
engine::Routine SitPlace::Watch(engine::Ref<SitPlace> self) {
    for (;;) {
        // Characters destroyed while seated, or taken off by another seat, are no longer here.
        std::erase_if(self->_characters, [&self](const engine::Ref<BaseCharacter>& character) {
            return !character || character->SitPlace() != self.get();
        });
        if (self->_characters.empty()) co_return;
        if (!self->CanSeat()) {
            // Iterates over a copy because StandUp erases from the list.
            for (engine::Ref<BaseCharacter> character : std::vector(self->_characters))
                self->StandUp(character.get());
        }
        co_yield nullptr;
        // The seat may have been destroyed during the pause, so it is checked before the next pass
        // touches it.
        if (!self) co_return;
    }
}
