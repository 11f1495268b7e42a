#include "home/WaitScenario.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/routines/Waits.h"

HOUSEDAYS_COMPONENT(WaitScenario);

namespace {

// Takes the length by value: the routine outlives nothing of the scene's object.
engine::Routine Wait(float seconds) {
    co_yield engine::WaitForGameSeconds(seconds);
}

}  // namespace

void WaitScenario::Describe(engine::json::Members<WaitScenario>& m) {
    m.Field("_seconds", &WaitScenario::_seconds);
}

engine::Routine WaitScenario::Run() {
    return Wait(_seconds);
}
