#pragma once
// Opens the level's hint screen the first time the HUD's day announcer has gone in this level scene,
// without a transit shadow and without waiting for it to close. Listens only while enabled.
#include "level/HintScreenServices.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/json/Members.h"

class HintScreenInvoker : public engine::Behaviour {
public:
    using HintType = HintScreenServices::HintType;

    // Set in the scene.
    HintType _hintType = HintType::None;

    bool Shown() const { return _shown; }

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(engine::json::Members<HintScreenInvoker>& m);

private:
    void OnLevelAnnouncerHiden();

    bool _shown = false;
    engine::Subscription _levelAnnouncerHiden;
};
