/*
 * Answers taps on home characters with emoji, and cheers all the characters at once on request.
 * While enabled it listens to the presses of InputHandler; OnPointerDown casts a ray from the
 * gameplay camera and, on a hit, shows the character's own emoji, stops its AI and starts its
 * happy loop. ShowCharactersEmoji goes through the home's character list instead and passes a
 * fixed set to choose from.
 */
#include "characters/ObjectsEmojiHandler.h"

#include "characters/AIModule.h"
#include "characters/BaseCharacter.h"
#include "characters/HomeHandlerServices.h"
#include "characters/IEmojiReacting.h"
#include "characters/InputHandler.h"
#include "foundation/IGameplayCamera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/LayerMask.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Camera.h"

HOUSEDAYS_COMPONENT(ObjectsEmojiHandler);

const std::vector<int> ObjectsEmojiHandler::kCharactersEmoji = {8, 9, 10, 11};

void ObjectsEmojiHandler::OnEnable() {
    // The event is static and can outlive this object, so the callback holds a Ref and tests it.
    engine::Ref<ObjectsEmojiHandler> self = this;
    _pointerDown = InputHandler::onPointerDown.Subscribe([self](engine::PointerEventData& eventData) {
        if (self) self->OnPointerDown(eventData);
    });
}

void ObjectsEmojiHandler::OnDisable() {
    _pointerDown.Reset();
}

void ObjectsEmojiHandler::ShowCharactersEmoji() {
    HomeHandlerServices* home = HomeHandlerServices::Instance();
    if (!home) return;
    for (BaseCharacter* character : home->Characters()) {
        if (!character) continue;
        if (auto* emoji = character->gameObject()->GetComponent<IEmojiReacting>())
            emoji->CreateReaction(&kCharactersEmoji);
    }
}

void ObjectsEmojiHandler::OnPointerDown(const engine::PointerEventData& eventData) {
    IGameplayCamera* source = engine::CachedInstance(_camera);
    engine::Camera* camera = source ? source->Camera() : nullptr;
    if (!camera) return;
    engine::Ray ray = camera->ScreenPointToRay({eventData.position.x, eventData.position.y, 0});
    engine::RaycastHit hit;
    // Colliders on other layers neither answer the ray nor block it.
    if (!engine::Physics::Raycast(ray.origin, ray.direction, hit, engine::Physics::Infinity,
                                  engine::LayerMask::GetMask({"Character"})))
        return;
    engine::GameObject* tapped = hit.collider()->gameObject();
    auto* emoji = tapped->GetComponent<IEmojiReacting>();
    // Without an emoji component the tap does nothing at all: the AI goes on and no happy loop
    // starts.
    if (!emoji) return;
    // Null asks for the object's own emoji list.
    emoji->CreateReaction(nullptr);
    if (auto* ai = tapped->GetComponent<AIModule>()) ai->StopBehaviour();
    if (auto* character = tapped->GetComponent<BaseCharacter>()) character->SetHappyLoop();
}
