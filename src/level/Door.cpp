/*
 * Keeps a list of the valid colliders inside the trigger and derives the door's state from it.
 * Enter, exit, the setters and the per-frame sweep for vanished agents all end in UpdateState,
 * which calls the controller only when `_opened` changes.
 */
#include "level/Door.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/LayerMask.h"
#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/ValueTraits.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

using engine::Collider;
using engine::Ref;

HOUSEDAYS_COMPONENT(Door);

void Door::Describe(engine::json::Members<Door>& m) {
    m.Field("_tags", &Door::_tags)
        .Field("_doorController", &Door::_doorController)
        .Field("_locked", &Door::_locked)
        .Field("_autoClose", &Door::_autoClose);
}

std::vector<std::string> Door::RequiredReferences() {
    return {"_doorController"};
}

void Door::SetLocked(bool locked) {
    _locked = locked;
    UpdateState();
}

void Door::SetAutoClose(bool autoClose) {
    _autoClose = autoClose;
    UpdateState();
}

bool Door::IsAgentValid(const Collider* collider) const {
    if (!collider) return false;
    if (std::find(_tags.begin(), _tags.end(), collider->tag()) != _tags.end()) return true;
    const engine::Rigidbody* body = collider->attachedRigidbody();
    int carried = engine::LayerMask::NameToLayer("Object");
    // The `carried >= 0` test keeps an unknown layer name from matching anything.
    return body && carried >= 0 && body->gameObject()->layer() == carried;
}

// The engine raises no exit for a collider that goes away inside, so the door looks every frame.
void Door::Update() {
    if (DropGoneAgents()) UpdateState();
}

void Door::OnTriggerEnter(Collider* other) {
    if (!other) return;
    // A collider already listed is not added again, so Obstacles counts it once.
    if (IsAgentValid(other) && std::find(_agents.begin(), _agents.end(), other) == _agents.end())
        _agents.emplace_back(other);
    engine::Vector3 toCollider = (other->transform()->position() - transform()->position()).normalized();
    // The sign of the dot product gives the side: with the door at the origin facing +z, a
    // collider at (0, 0, -2) gives -1. One exactly level with the door gives 0 and counts as +1.
    _direction = engine::Vector3::Dot(transform()->forward(), toCollider) >= 0 ? 1.0f : -1.0f;
    UpdateState();
}

void Door::OnTriggerExit(Collider* other) {
    std::erase_if(_agents, [other](const Ref<Collider>& agent) { return agent == other; });
    UpdateState();
}

bool Door::DropGoneAgents() {
    auto dropped = std::erase_if(_agents, [](const Ref<Collider>& agent) {
        return !agent || agent->IsDestroyRequested() || !agent->isActiveAndEnabled();
    });
    return dropped > 0;
}

void Door::UpdateState() {
    DropGoneAgents();
    if (_agents.empty() || _locked) {
        // Locking takes the same path as an empty doorway. The agents stay listed meanwhile, so
        // unlocking with someone still inside opens the door again.
        if (_opened && _autoClose) {
            _opened = false;
            if (_doorController) _doorController->Close();
        }
    } else if (!_opened) {
        // The direction is read only at this moment; someone entering an open door from the other
        // side does not turn the leaves.
        _opened = true;
        if (_doorController) _doorController->Open(_direction);
    }
}
