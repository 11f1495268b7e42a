#include "ui/HUDManager.h"

#include "platform/Log.h"

engine::Ref<HUDManager> HUDManager::_instance;

void HUDManager::Awake() {
    _instance = this;
}

void HUDManager::ShowTransitShadow(std::function<void()> callback, float delay) {
    if (!_shadow) {
        engine::Log::Error("HUDManager has no transit shadow; going on without covering the screen.");
        if (callback) callback();
        return;
    }
    _shadow->Show(std::move(callback), delay);
}

void HUDManager::HideTransitShadow(std::function<void()> callback) {
    if (!_shadow) {
        engine::Log::Error("HUDManager has no transit shadow to hide.");
        if (callback) callback();
        return;
    }
    _shadow->Hide(std::move(callback));
}
