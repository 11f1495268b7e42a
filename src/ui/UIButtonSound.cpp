/*
 * Ties a sound and a haptic impact to a button's click event. Awake settles which button is meant,
 * OnEnable subscribes to it and OnDisable ends the subscription; ClickEffect can also be called
 * directly.
 */
#include "ui/UIButtonSound.h"

#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/audio/AudioTraits.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "services/HapticManager.h"
#include "services/SoundDirector.h"
#include "ui/UICamera.h"

using Tolvar::SoundDirector::SoundDirector;

HOUSEDAYS_COMPONENT(UIButtonSound);

void UIButtonSound::Describe(engine::json::Members<UIButtonSound>& m) {
    m.Field("_button", &UIButtonSound::_button).Field("_click", &UIButtonSound::_click);
}

void UIButtonSound::Awake() {
    if (!_button) _button = GetComponent<engine::Button>();
}

void UIButtonSound::OnEnable() {
    if (!_button) return;
    _listening = _button->onClick.Subscribe([this] { ClickEffect(); });
}

void UIButtonSound::OnDisable() {
    // The handler captures this component, so it must not outlast the enabled state.
    _listening.Reset();
}

void UIButtonSound::ClickEffect() {
    // The component's own clip wins over the camera's default. Whichever service is missing, only
    // the sound is lost: a warning is logged and the haptic impact below still follows.
    if (_click) {
        if (SoundDirector* director = SoundDirector::Instance()) {
            director->PlaySfx(_click, SoundDirector::DuckType::None);
        } else {
            engine::Log::Warning("No sound director to play a button's click.");
        }
    } else if (UICamera* camera = UICamera::Instance()) {
        camera->PlayClickSound();
    } else {
        engine::Log::Warning("No interface camera with the default click sound.");
    }
    if (HapticManager* haptics = HapticManager::Instance()) haptics->LightImpact();
}
