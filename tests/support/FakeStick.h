#pragma once
// A stick for tests of what reads it: the touch hold, the press and the hero it drives are set by the
// test, interruptions are counted and end the hold, everything else does nothing.
#include "level/JoystickServices.h"
#include "level/PlayerCharacterServices.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class FakeStick : public engine::Behaviour, public JoystickServices {
public:
    bool hold = false;
    bool pressed = false;
    int interruptions = 0;
    engine::Ref<PlayerCharacterServices> player;

    bool IsTouchHold() const override { return hold; }
    void InterruptTouch() override {
        ++interruptions;
        hold = false;
    }

    bool Pressed() const override { return pressed; }
    bool LockMotion() const override { return false; }
    void SetLockMotion(bool) override {}
    bool LockDrop() const override { return false; }
    void SetLockDrop(bool) override {}
    bool IsStickAlwaysVisible() const override { return false; }
    void SetIsStickAlwaysVisible(bool) override {}
    bool IsStickTutorialAnimationActive() const override { return false; }
    void SetIsStickTutorialAnimationActive(bool) override {}
    void ShowTutorial() override {}
    void PlayerTakeObject() override {}
    PlayerCharacterServices* CurrentPlayer() const override { return player.get(); }
    void SetCurrentPlayer(PlayerCharacterServices* hero) override { player = hero; }
};
