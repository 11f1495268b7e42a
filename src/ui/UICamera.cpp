/*
 * Gives the rest of the interface one shared way to the interface camera and to the default button
 * click. Callers go through Instance, which keeps its result in _instance, and must expect null.
 */
#include "ui/UICamera.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/AudioTraits.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "services/SoundDirector.h"

HOUSEDAYS_COMPONENT(UICamera);

engine::Ref<UICamera> UICamera::_instance;

UICamera* UICamera::Instance() {
    return engine::CachedInstance(_instance);
}

void UICamera::PlayClickSound() {
    using Tolvar::SoundDirector::SoundDirector;
    // Looked up on each call, so a missing director costs just this one click.
    SoundDirector* director = SoundDirector::Instance();
    if (!director) {
        engine::Log::Warning("No sound director to play the click sound.");
        return;
    }
    director->PlaySfx(_defaultClickSound, SoundDirector::DuckType::None);
}

void UICamera::Describe(engine::json::Members<UICamera>& m) {
    m.Field("_camera", &UICamera::_camera).Field("_defaultClickSound", &UICamera::_defaultClickSound);
}

// The default click sound is not listed here, unlike the camera.
std::vector<std::string> UICamera::RequiredReferences() {
    return {"_camera"};
}
