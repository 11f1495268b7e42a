/*
 * Sprays from a handler of the updater's event, which decides anew at every call whether the
 * extinguisher works. Take restarts the held timer, Spray advances it, and SetActive is the one
 * place that starts or stops the sound and the effect. Drop and OnDestroy switch the spray off
 * themselves instead of waiting for the next call.
 */
#include "level/FireExtinguisher.h"

#include <span>

#include "level/Fire.h"
#include "level/JoystickServices.h"
#include "level/Updater.h"
#include "level/Vfx.h"
#include "platform/LayerMask.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/ValueTraits.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "services/SoundPlayer.h"

HOUSEDAYS_COMPONENT(FireExtinguisher);

void FireExtinguisher::Describe(engine::json::Members<FireExtinguisher>& m) {
    m.Inherit<PropsPortableObject>()
        .Field("_vfx", &FireExtinguisher::_vfx)
        .Field("_force", &FireExtinguisher::_force)
        .Field("_boxCollider", &FireExtinguisher::_boxCollider);
}

void FireExtinguisher::CheckPlacement(const FireExtinguisher& extinguisher,
                                      engine::ContentCheckReport& report) {
    PortableObject::CheckPlacement(extinguisher, report);
    const engine::BoxCollider* box = extinguisher._boxCollider.get();
    if (!box) {
        report.Error("_boxCollider", "the extinguisher needs its spray box");
        // The tests below read the box, so a missing one ends the check here.
        return;
    }
    if (box->center() != engine::Vector3::zero())
        report.Error("_boxCollider", "the spray box has a centre offset, which the spray ignores");
    if (box->transform()->localScale() != engine::Vector3::one())
        report.Error("_boxCollider", "the spray box's object is scaled, which the spray ignores");
}

void FireExtinguisher::Awake() {
    PropsPortableObject::Awake();
    // This subscription is what calls Spray; without an Updater helper the extinguisher can be
    // carried but does not spray.
    if (auto* updater = GetTakeHelper<Updater>()) _updated = updater->Updated.Subscribe([this] { Spray(); });
    _layerMask = engine::LayerMask::GetMask({"Object"});
}

void FireExtinguisher::OnDestroy() {
    SetActive(false);
    PropsPortableObject::OnDestroy();
}

void FireExtinguisher::Take(PortableObjectReciever* objectReciever) {
    PropsPortableObject::Take(objectReciever);
    // The timer also runs while nobody holds the extinguisher, so the delay has to be counted
    // afresh from each take.
    _timer = 0;
}

void FireExtinguisher::Drop() {
    PropsPortableObject::Drop();
    SetActive(false);
}

void FireExtinguisher::SetActive(bool value) {
    // Spray calls this at every step with the state it wants. The early return keeps the sound and
    // the effect from being restarted each time.
    if (_active == value) return;
    _active = value;
    SoundPlayer* sounds = SoundPlayer::Instance();
    Vfx* vfx = _vfx.get();
    if (_active) {
        if (sounds) sounds->PlayFireExtinguisher();
        if (vfx) vfx->Play();
    } else {
        if (sounds) sounds->StopFireExtinguisher();
        if (vfx) vfx->Stop();
    }
}

void FireExtinguisher::Spray() {
    JoystickServices* stick = JoystickServices::Instance();
    engine::BoxCollider* box = _boxCollider.get();
    // The timer is advanced after this test, so the first call after a take sees 0. With a step of
    // 0.02 s, about 25 steps pass before the spray can start.
    if (Owner() && stick && stick->Pressed() && _timer > kSprayDelay && box) {
        SetActive(true);
        engine::Transform* at = box->transform();
        // The query takes half extents, so a box 2 wide reaches 1 to each side of its position. It
        // fills at most kMaxColliders entries, and the mask limits it to the "Object" layer, so
        // fire cells need their collider there too.
        int found = engine::Physics::OverlapBoxNonAlloc(at->position(), box->size() / 2.0f,
                                                        std::span<engine::Ref<engine::Collider>>(_colliders),
                                                        at->rotation(), _layerMask);
        // Scaling by the step makes the impulses add up to `_force` per second: 100 at 0.02 s is 2
        // per step, and 50 steps give 100.
        engine::Vector3 push = at->forward() * _force * engine::Time::fixedDeltaTime();
        for (int i = 0; i < found; ++i) {
            engine::Collider* collider = _colliders[static_cast<std::size_t>(i)].get();
            // A push or a put-out fire before this one may have taken it away.
            if (!collider) continue;
            // The body is looked up first, so a collider attached to one is pushed and not
            // searched for a fire cell.
            if (engine::Rigidbody* body = collider->attachedRigidbody()) {
                // The extinguisher does not blow itself out of the hand.
                if (body == Rigidbody()) continue;
                body->AddForce(push, engine::ForceMode::Impulse);
            } else if (Fire* fire = collider->GetComponent<Fire>()) {
                fire->Extinguish();
            }
        }
    } else {
        // Reached when any one condition fails, so letting go of the stick stops the spray at the
        // next step.
        SetActive(false);
    }
    _timer += engine::Time::fixedDeltaTime();
}
