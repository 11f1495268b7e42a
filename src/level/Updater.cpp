#include "level/Updater.h"

void Updater::OnFixedUpdate(engine::Rigidbody&) {
    Updated.Raise();
}
