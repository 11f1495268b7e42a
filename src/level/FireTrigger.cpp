/*
 * Drives the HUD, the fire sound and the win from one number, the count of listed cells now
 * burning. Awake subscribes to the cells, and each report runs OnFireStateChanged, which refreshes
 * the count and its peak before PushProgress divides one by the other. Winning latches in
 * _completed, while counting, HUD and sound carry on.
 */
#include "level/FireTrigger.h"

#include <algorithm>
#include <string>

#include "level/GameState.h"
#include "level/HUDManagerServices.h"
#include "platform/Engine.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/ValueTraits.h"
#include "services/SoundPlayer.h"

HOUSEDAYS_COMPONENT(FireTrigger);

engine::Ref<FireTrigger> FireTrigger::_instance;

void FireTrigger::Describe(engine::json::Members<FireTrigger>& m) {
    m.Inherit<QuestTrigger>().Field("_flames", &FireTrigger::_flames);
}

void FireTrigger::CheckPlacement(const FireTrigger& goal, engine::ContentCheckReport& report) {
    for (std::size_t i = 0; i < goal._flames.size(); ++i) {
        if (!goal._flames[i]) report.Error("_flames[" + std::to_string(i) + "]", "names no fire");
    }
}

FireTrigger* FireTrigger::Instance() {
    return engine::CachedInstance(_instance);
}

void FireTrigger::Awake() {
    QuestTrigger::Awake();
    for (const engine::Ref<Fire>& flame : _flames) {
        Fire* fire = flame.get();
        if (!fire) continue;
        _fireSubscriptions.push_back(fire->StateChanged.Subscribe(
            [this](Fire* cell, bool burning) { OnFireStateChanged(cell, burning); }));
    }
    PushProgress(0, false);
}

void FireTrigger::OnDestroy() {
    QuestTrigger::OnDestroy();
    _fireSubscriptions.clear();
    if (SoundPlayer* sounds = SoundPlayer::Instance()) sounds->StopFireBurns();
}

void FireTrigger::OnFireStateChanged(Fire* fire, bool burning) {
    // Raised before the recount, so a handler reading ObjectsOnFireCount here still gets the
    // previous value.
    if (burning) FireAdded.Raise(fire);
    // Counting afresh, rather than adding or subtracting one, keeps repeated reports of the same
    // state from skewing the result.
    int count =
        static_cast<int>(std::count_if(_flames.begin(), _flames.end(), [](const engine::Ref<Fire>& flame) {
            const Fire* cell = flame.get();
            return cell && cell->Active();
        }));
    _objectsOnFireCount = count;
    // The peak starts at 1 and does not fall, so the division in PushProgress has no zero divisor
    // and the share stays within 100.
    _activated = std::max(count, _activated);
    PushProgress(count, false);
    if (count == 0 && !_completed) {
        PushProgress(0, true);
        _completed = true;
        if (GameState* session = GameState::Instance()) session->CompleteScene(1);
    }
    SoundPlayer* sounds = SoundPlayer::Instance();
    if (!sounds) return;
    if (count > 0) {
        sounds->StartFireBurns();
    } else {
        sounds->StopFireBurns();
    }
}

void FireTrigger::PushProgress(int burning, bool finishing) {
    HUDManagerServices* hud = HUDManagerServices::Instance();
    if (!hud) return;
    HUDManagerServices::ProgressData progress;
    progress.SetType(HUDManagerServices::ProgressType::Fire);
    // The casts avoid integer division: with 2 burning of a peak of 3 the share is 66.67, shown as
    // 66 after truncation.
    float share = static_cast<float>(burning) / static_cast<float>(_activated) * 100.0f;
    progress.SetPercent(static_cast<int>(share));
    progress.SetCurrentNumber(finishing ? 1 : 0);
    progress.SetTotalNumber(0);
    hud->UpdateProgeress(progress);
}
