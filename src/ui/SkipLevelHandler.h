#pragma once
// Animates the holder of the skip-level button when the HUD decides the player has been stuck long
// enough: the button slides in from the right with a squash, and pops away when hidden. Game time.
#include <string>
#include <vector>

#include "level/HUDManagerServices.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/Canvas.h"

class SkipLevelHandler : public engine::Behaviour, public HUDManagerServices::IExtendedActivationSupport {
public:
    // Set in the scene; its width sets where the slide starts.
    engine::Ref<engine::Canvas> _canvas;

    void ShowButton(bool animated);
    void HideButton(bool animated);

    // Hides the button at once, then switches its object.
    void SetActive(bool active) override;
    void UpdateContent(HUDManagerServices::HUDElementType activeElements) override;

    void Start() override;
    void OnDisable() override;

    static void Describe(engine::json::Members<SkipLevelHandler>& m);
    static std::vector<std::string> RequiredReferences();

private:
    float _screenWith = 1080;
};
