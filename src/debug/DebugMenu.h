#pragma once
// The tuning menu of cheat builds: a canvas of rows that edit live values, and a close button. It
// starts hidden; the cheat panel's button shows it through SetActive.
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

class DebugMenu : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::Button> _closeButton;

    // Shows or hides the menu's canvas.
    void SetActive(bool value);
    bool IsActive() const;

    void Awake() override;

    static void Describe(engine::json::Members<DebugMenu>& m);

private:
    engine::Subscription _close;
};
