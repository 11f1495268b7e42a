/*
 * Turns the helper's fixed-step callback into the Updated event; the body is not passed on.
 */
#include "level/Updater.h"
#include "platform/content/ComponentRegistry.h"

HOUSEDAYS_COMPONENT(Updater);

void Updater::Describe(engine::json::Members<Updater>& m) {
    m.Inherit<PortableObjectHelper>();
}

void Updater::OnFixedUpdate(engine::Rigidbody&) {
    Updated.Raise();
}
