#pragma once
// The HUD's tutorial text block (flag TutorialText). The HUD switches it on and off; while the
// progress bar is shown the text sits lower, out of its way.
#include "level/HUDManagerServices.h"
#include "platform/Component.h"
#include "platform/Vector.h"
#include "platform/json/Members.h"

class TutorialElement : public engine::Behaviour, public HUDManagerServices::IExtendedActivationSupport {
public:
    static constexpr engine::Vector2 kPositionBelowProgress{0, -540};
    static constexpr engine::Vector2 kPosition{0, -390};

    void SetActive(bool active) override;
    void UpdateContent(HUDManagerServices::HUDElementType activeElements) override;

    static void Describe(engine::json::Members<TutorialElement>&) {}
};
