#pragma once
// What the two day-progress rows share: hidden at creation, revealed the same way, dots made from
// one template.
#include <vector>

#include "platform/Ref.h"

namespace engine {
class Behaviour;
class CanvasGroup;
class Image;
class Transform;
}  // namespace engine

class MetaProgressItem;

namespace MetaProgressDots {

// The back image shown as the row asks; the row's group shrunk and faded out at once.
void HideAtCreation(engine::CanvasGroup* group, engine::Image* backImage, bool showBackImage);
// The group grows and fades in over 0.2 s on real time, tagged with `owner`.
void Reveal(engine::CanvasGroup* group, const engine::Behaviour* owner);
// The group shrinks and fades out over 0.2 s on real time, tagged with `owner`.
void Conceal(engine::CanvasGroup* group, const engine::Behaviour* owner);
// `count` live copies of the template under `base`, appended to `items`.
void AddDots(const MetaProgressItem* dotTemplate, engine::Transform* base, int count,
             std::vector<engine::Ref<MetaProgressItem>>& items);

}  // namespace MetaProgressDots
