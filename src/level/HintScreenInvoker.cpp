/*
 * Ties a level's hint to the HUD's announcer event: enabling subscribes, disabling unsubscribes,
 * and the handler passes the scene's hint type to the installed opener. The HUD is looked up only
 * on enabling, so it must exist by then.
 */
#include "level/HintScreenInvoker.h"

#include "level/HUDManagerServices.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/json/ValueTraits.h"

HOUSEDAYS_COMPONENT(HintScreenInvoker);

void HintScreenInvoker::Describe(engine::json::Members<HintScreenInvoker>& m) {
    m.Field("_hintType", &HintScreenInvoker::_hintType);
}

void HintScreenInvoker::OnEnable() {
    HUDManagerServices* hud = HUDManagerServices::Instance();
    if (!hud) {
        engine::Log::Warning(gameObject()->name() + ": no HUD, so the hint screen will not open.");
        return;
    }
    _levelAnnouncerHiden = hud->LevelAnnouncerHiden.Subscribe([this] { OnLevelAnnouncerHiden(); });
}

void HintScreenInvoker::OnDisable() {
    _levelAnnouncerHiden.Reset();
}

void HintScreenInvoker::OnLevelAnnouncerHiden() {
    if (_shown) return;
    // Set before the opener is looked up, so a missing one is warned about once and not tried
    // again.
    _shown = true;
    HintScreenServices* screen = HintScreenServices::Instance();
    if (!screen) {
        engine::Log::Warning(gameObject()->name() + ": the hint screen cannot be opened here.");
        return;
    }
    screen->Show(HintScreenServices::Parameters{_hintType}, {});
}
