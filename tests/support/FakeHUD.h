#pragma once
// The least HUD that level code can be tested against: it keeps the last tutorial text and hands out
// the take buttons a test gives it (none by default).
#include <functional>
#include <optional>
#include <string>

#include "level/HUDManagerServices.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class FakeHUD : public engine::Behaviour, public HUDManagerServices {
public:
    void Awake() override { SetInstance(this); }
    void HideUI(HUDElementType) override {}
    void HideCounters() override {}
    void ShowCounters() override {}
    void ShowTransitShadow(std::function<void()>, float) override {}
    void HideTransitShadow(std::function<void()>) override {}
    void ShowPauseIfAllowed() override {}
    void SetTutorialText(const std::string& text, float) override { lastText = text; }
    void UpdateProgeress(const std::optional<ProgressData>&) override {}
    HintsHandlerServices* HintsHandler() override { return nullptr; }
    InteractionElementsHandlerServices* InteractionElementsHandler() override { return elements.get(); }

    using HUDManagerServices::SetTutorialText;
    std::string lastText = "unset";
    engine::Ref<InteractionElementsHandlerServices> elements;
};
