/*
 * Answers what the groups around an object allow by walking from it to the top of its hierarchy.
 * The three static queries share that walk and differ only in how they combine groups: a logical
 * and for the two flags, a product for alpha. Nothing is cached, so a changed group or parent
 * counts at the next query.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/MathTraits.h"
#include "platform/render/SpriteTraits.h"

#include "platform/GameObject.h"

namespace engine {
namespace {

// Visits the enabled groups from the object up, stopping after one that ignores those above.
template <class Visit>
void ForEachGroup(const GameObject* object, Visit&& visit) {
    // A null object meets no groups, so the queries return their starting values: true, or an
    // alpha of 1.
    if (!object) return;
    for (const Transform* at = object->transform(); at; at = at->parent()) {
        bool stop = false;
        for (CanvasGroup* group : at->gameObject()->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            visit(*group);
            // Only remembered here, so that the other groups on the same object still count before
            // the walk ends.
            stop = stop || group->ignoreParentGroups();
        }
        if (stop) return;
    }
}

}  // namespace

bool CanvasGroup::AllowsRaycasts(const GameObject* object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& group) { allowed = allowed && group.blocksRaycasts(); });
    return allowed;
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& group) { allowed = allowed && group.interactable(); });
    return allowed;
}

float CanvasGroup::EffectiveAlpha(const GameObject* object) {
    float alpha = 1;
    // Two nested groups at 0.5 leave 0.25.
    ForEachGroup(object, [&](const CanvasGroup& group) { alpha *= group.alpha(); });
    return alpha;
}

void CanvasGroup::Describe(json::Members<CanvasGroup>& m) {
    m.Field("_alpha", &CanvasGroup::_alpha)
        .Field("_interactable", &CanvasGroup::_interactable)
        .Field("_blocksRaycasts", &CanvasGroup::_blocksRaycasts)
        .Field("_ignoreParentGroups", &CanvasGroup::_ignoreParentGroups);
}

HOUSEDAYS_COMPONENT(CanvasGroup);

}  // namespace engine
