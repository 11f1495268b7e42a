/*
 * Takes a matching plug that enters the trigger and tells listeners when one goes in or out.
 * Candidate filters the collider, OnTriggerEnter hands the object to the base holder, and
 * OnObjectAdded and OnObjectRemoved raise the events.
 */
#include "level/Socket.h"

#include "level/PortableObject.h"
#include "platform/GameObject.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/json/ValueTraits.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "services/SoundPlayer.h"

HOUSEDAYS_COMPONENT(Socket);

void Socket::Describe(engine::json::Members<Socket>& m) {
    m.Inherit<PortableObjectReciever>().Field("_playConnectionSound", &Socket::_playConnectionSound);
}

PortableObject* Socket::Candidate(engine::Collider* other) const {
    if (TakenObject() || !other || other->gameObject() == gameObject()) return nullptr;
    engine::Rigidbody* body = other->attachedRigidbody();
    // The tag is read from the body's object, so a plug may have its colliders on child objects.
    if (!body || !body->gameObject()->CompareTag(gameObject()->tag())) return nullptr;
    return body->GetComponent<PortableObject>();
}

void Socket::OnTriggerEnter(engine::Collider* other) {
    PortableObject* object = Candidate(other);
    // A plug in another socket stays there, even lying in this one's trigger.
    if (!object || dynamic_cast<Socket*>(object->Owner())) return;
    TakePortableObject(object);
}

void Socket::OnObjectAdded(PortableObject* /*portableObject*/) {
    Connected.Raise();
    // Only the sound is optional; listeners have already been told.
    if (!_playConnectionSound) return;
    if (SoundPlayer* sounds = SoundPlayer::Instance()) sounds->PlugConnected();
}

void Socket::OnObjectRemoved(PortableObject* /*portableObject*/) {
    Disconnected.Raise();
}
