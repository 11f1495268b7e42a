#pragma once
// The HUD's hint element (flag Hints): it holds the quest-hint bubble that a level's hint timer shows
// and hides. Switched on or off by the HUD, it first hides the bubble at once, so the element comes
// up empty and the bubble shows only at the next hint.
#include <string>
#include <vector>

#include "level/HUDManagerServices.h"
#include "level/HintsHandlerServices.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "ui/IngameHint.h"

class HintsHandler : public engine::Behaviour,
                     public HintsHandlerServices,
                     public HUDManagerServices::IExtendedActivationSupport {
public:
    // Set in the scene.
    engine::Ref<IngameHint> _ingameHint;

    void SetActive(bool active) override;
    void UpdateContent(HUDManagerServices::HUDElementType activeElements) override;

    void ShowHint(const std::string& text, bool animated) override;
    void HideHint(bool animated) override;

    static void Describe(engine::json::Members<HintsHandler>& m);
    static std::vector<std::string> RequiredReferences();
};
