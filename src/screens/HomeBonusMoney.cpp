/*
 * Credits and saves the bonus before any display, so the money does not depend on the HUD or on
 * the animation finishing. Give computes the amount once, then skips the display, sets the counter
 * directly or launches coins, depending on what exists on screen. The coin callbacks hold checked
 * references because the HUD or the owner may disappear in flight.
 */
#include "screens/HomeBonusMoney.h"

#include "foundation/GameSettings.h"
#include "foundation/GameStatistics.h"
#include "foundation/ResourceType.h"
#include "foundation/TweenPresets.h"
#include "platform/Ref.h"
#include "platform/tween/Ease.h"
#include "ui/HUDManager.h"
#include "ui/ResourcesPuff.h"

namespace {

// How long a coin takes to reach the counter after it sets off.
constexpr float kCoinTravel = 0.9f;
constexpr float kCounterBounceScale = 0.85f;
constexpr float kCounterBounceSeconds = 0.2f;

}  // namespace

int HomeBonusMoney::Amount() {
    return GameSettings::Instance().MetaBonusMoney(GameStatistics::Instance().GetCurrentLevel().Level());
}

std::string HomeBonusMoney::ValueText() {
    return "+" + std::to_string(Amount());
}

void HomeBonusMoney::Give(engine::Transform* source, const engine::Component* owner) {
    const int amount = Amount();
    GameStatistics& statistics = GameStatistics::Instance();
    statistics.IncBucks(amount, MoneyPlacement);
    statistics.Save();

    HUDManager* hud = HUDManager::Instance();
    if (!hud) return;
    if (!source || !hud->BucksCounter() || !hud->BucksCounterImage()) {
        hud->AddBucks(amount, false, 0);
        return;
    }
    const int count = ResourcesPuff::GetParticlesCountFor(amount, ResourceType::Bucks);
    // The last coin leaves after count - 1 delays and then travels: six coins take five delays
    // plus 0.9 seconds, and the counter runs for that long.
    const float time = static_cast<float>(count - 1) * ResourcesPuff::Delay + kCoinTravel;
    engine::Ref<HUDManager> hudRef = hud;
    engine::Ref<const engine::Component> ownerRef = owner;
    ResourcesPuff::Show(
        count, source, hud->BucksCounter()->parent(), hud->BucksCounterImage()->position(),
        ResourceType::Bucks,
        [hudRef, amount, time] {
            if (hudRef) hudRef->AddBucks(amount, true, time);
        },
        [hudRef, ownerRef] {
            // The bounce is tagged with the owner, so without a living owner it is not started.
            if (!hudRef || !hudRef->BucksCounter() || !ownerRef) return;
            TweenPresets::DOBounceSimple(hudRef->BucksCounter(), kCounterBounceScale, kCounterBounceSeconds,
                                         0)
                .SetEase(engine::Ease::OutQuart)
                .SetTarget(ownerRef.get());
        },
        nullptr);
}
