/*
 * Takes arrows from the factory, restarts their pop-in and keeps them over a world point. Create
 * runs Initialize on a reused arrow as on a new one, so nothing of the earlier use may show.
 * Initialize only stores the point; Update turns it into a place on screen.
 */
#include "level/HintArrow.h"

#include "level/HintArrowFactory.h"

#include "foundation/Helpers.h"
#include "foundation/TweenPresets.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/MathTraits.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/RectTransform.h"

HOUSEDAYS_COMPONENT(HintArrow);

namespace {
constexpr float kFadeInDuration = 0.25f;
constexpr float kBounceDuration = 0.5f;
constexpr float kBounceInPart = 0.25f;
constexpr float kBounceMaxScale = 1.5f;
}  // namespace

void HintArrow::Describe(engine::json::Members<HintArrow>& m) {
    m.Field("_image", &HintArrow::_image);
}

std::vector<std::string> HintArrow::RequiredReferences() {
    return {"_image"};
}

HintArrow* HintArrow::Create(engine::Vector3 worldPosition) {
    HintArrowFactory* factory = HintArrowFactory::Instance();
    if (!factory) {
        engine::Log::Error("A hint arrow was asked for, but the scene has no hint arrow factory.");
        return nullptr;
    }
    HintArrow* arrow = factory->Create();
    if (arrow) arrow->Initialize(worldPosition);
    return arrow;
}

void HintArrow::Initialize(engine::Vector3 worldPosition) {
    _worldPosition = worldPosition;
    // Drawn below the other arrows and whatever else shares the parent.
    transform()->SetAsFirstSibling();
    if (!_image) {
        engine::Log::Error(name() + ": the hint arrow has no image.");
        return;
    }
    engine::Transform* picture = _image->transform();
    // A reused arrow may still carry a scale from a bounce that was cut short, so the picture's
    // own scale is put back before the next bounce starts.
    _restScale.Restore(*picture);
    // Starts fully transparent, as the fade below only sets the end value, alpha 1.
    _image->SetColor({1, 1, 1, 0});
    engine::Sequence popIn = engine::Tweens::NewSequence();
    // Both tweens start together: the fade is done at 0.25 s, halfway through the 0.5 s bounce.
    popIn.Append(engine::DOFade(_image.get(), 1, kFadeInDuration))
        .Join(TweenPresets::DOBounce(picture, 0, kBounceMaxScale, kBounceDuration, kBounceInPart, 0));
    popIn.SetTarget(static_cast<const engine::Object*>(this));
}

void HintArrow::Update() {
    auto* parent = dynamic_cast<engine::RectTransform*>(transform()->parent());
    engine::Vector2 local;
    // Without a gameplay camera, or off the interface's plane, the arrow stays where it is.
    if (!Helpers::WorldToScreenPoint(_worldPosition, parent, local)) return;
    // The point was worked out in the parent's space, hence the local position; z 0 keeps the
    // arrow in the parent's plane.
    transform()->SetLocalPosition({local.x, local.y, 0});
}
