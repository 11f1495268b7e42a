#pragma once
// Hides parts of the interface for clean captures. The button applies the dropdown's entry: 0 shows
// the gameplay and money canvases and every announcer, 1 shows the canvases without the announcers,
// 2 hides both canvases and leaves the announcers as they are.
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"

class UISelectionDropdown : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Ref<engine::Dropdown> _dropdown;
    engine::Ref<engine::Button> _switchButton;
    engine::Ref<engine::Canvas> _gameplayCanvas;
    engine::Ref<engine::Canvas> _resourcesCountersCanvas;
    std::vector<engine::Ref<engine::GameObject>> _announcers;

    // Applies the dropdown's entry; any other entry does nothing.
    void Switch();

    void Awake() override;

    static void Describe(engine::json::Members<UISelectionDropdown>& m);

private:
    engine::Subscription _switch;
};
