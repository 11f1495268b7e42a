/*
 * Holds the shared steps for a row of progress dots: creating them from a template, hiding a group
 * at once, and revealing or concealing it with a joint scale and fade. The functions keep no
 * state; the caller supplies the list of dots and the owner its tweens are tied to.
 */
#include "screens/MetaProgressDots.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "screens/MetaProgressItem.h"

using engine::Ease;
using engine::Vector3;

namespace {
constexpr float kRevealSeconds = 0.2f;

// One value serves as both scale and alpha, so 1 is fully shown and 0 fully hidden. Both tweens
// have the owner as target, so killing the owner's tweens stops the pair together.
void ScaleAndFade(engine::CanvasGroup* group, const engine::Behaviour* owner, float to, Ease ease) {
    if (!group) return;
    engine::DOScale(group->transform(), Vector3::one() * to, kRevealSeconds)
        .SetEase(ease)
        .SetTarget(owner)
        .SetUpdate(true);
    engine::DOFade(group, to, kRevealSeconds).SetEase(ease).SetTarget(owner).SetUpdate(true);
}
}  // namespace

namespace MetaProgressDots {

void HideAtCreation(engine::CanvasGroup* group, engine::Image* backImage, bool showBackImage) {
    if (backImage) backImage->SetEnabled(showBackImage);
    if (!group) return;
    group->transform()->SetLocalScale(Vector3::zero());
    group->SetAlpha(0);
}

void Reveal(engine::CanvasGroup* group, const engine::Behaviour* owner) {
    // OutBack carries the scale slightly past 1 before it settles.
    ScaleAndFade(group, owner, 1, Ease::OutBack);
}

void Conceal(engine::CanvasGroup* group, const engine::Behaviour* owner) {
    ScaleAndFade(group, owner, 0, Ease::InBack);
}

void AddDots(const MetaProgressItem* dotTemplate, engine::Transform* base, int count,
             std::vector<engine::Ref<MetaProgressItem>>& items) {
    // Tested before the template, so a row that needs no dots logs no error.
    if (count <= 0) return;
    if (!dotTemplate) {
        engine::Log::Error("The day-progress row has no dot template.");
        return;
    }
    for (int i = 0; i < count; ++i) {
        MetaProgressItem* dot = engine::Instantiate(*dotTemplate, base);
        dot->gameObject()->SetActive(true);
        // New dots are appended: adding 3 and then 2 leaves 5 in the list.
        items.emplace_back(dot);
    }
}

}  // namespace MetaProgressDots
