/*
 * Translates mop offers and floor progress into four funnel steps. Awake subscribes to the hero
 * and to the cleaning goal separately, so either one missing leaves the other working. The offers
 * are read by _mop, the progress reports count once, and completion closes all three subscriptions
 * before sending the last step.
 */
#include "level/FourthLevelAnalytics.h"

#include "level/FunnelSteps.h"
#include "level/PlayerCharacterServices.h"
#include "level/PortableObject.h"
#include "level/WaterCleanTrigger.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/ValueTraits.h"

HOUSEDAYS_COMPONENT(FourthLevelAnalytics);

void FourthLevelAnalytics::Describe(engine::json::Members<FourthLevelAnalytics>& m) {
    m.Field("_playerCharacter", &FourthLevelAnalytics::_playerCharacter)
        .Field("_mopObject", &FourthLevelAnalytics::_mopObject)
        .Field("_waterCleanTrigger", &FourthLevelAnalytics::_waterCleanTrigger);
}

void FourthLevelAnalytics::Awake() {
    if (_playerCharacter)
        _offers = _playerCharacter->PlayerHasPortableObjectNear.Subscribe([this](PortableObject* offered) {
            // The reading decides the step: an offer and a taking each have their own, and Nothing
            // sends none.
            switch (_mop.OnOffer(offered, _playerCharacter.get(), _mopObject.get())) {
                case OfferedObjectSteps::Reading::Offered:
                    FunnelSteps::Send(kMopOfferedStep);
                    break;
                case OfferedObjectSteps::Reading::Taken:
                    FunnelSteps::Send(kMopTakenStep);
                    break;
                case OfferedObjectSteps::Reading::Nothing:
                    break;
            }
        });
    if (_waterCleanTrigger) {
        _progress =
            _waterCleanTrigger->ProgressChanged.Subscribe([this](float progress) { OnProgress(progress); });
        _completed = _waterCleanTrigger->Completed.Subscribe([this] { OnFloorClean(); });
    }
}

void FourthLevelAnalytics::OnProgress(float progress) {
    // Reports of 0 do not count as a start. For 0, 0.1, 0.2 the step goes out at 0.1 and the flag
    // holds back the next.
    if (progress <= 0 || _isCleaningStarted) return;
    _isCleaningStarted = true;
    FunnelSteps::Send(kCleaningStartedStep);
}

void FourthLevelAnalytics::OnFloorClean() {
    _offers.Reset();
    _progress.Reset();
    _completed.Reset();
    FunnelSteps::Send(kFloorCleanStep);
}
