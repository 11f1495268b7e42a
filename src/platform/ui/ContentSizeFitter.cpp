#include "platform/ui/ContentSizeFitter.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/json/ValueTraits.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {

// The largest wish of the enabled elements on the object; 0 when there are none.
template <class Measure>
float Preferred(const GameObject& object, Measure&& measure) {
    float size = 0;
    for (Component* component : object.GetComponents<Component>()) {
        auto* element = dynamic_cast<ILayoutElement*>(component);
        if (element && component->isActiveAndEnabled()) size = std::max(size, measure(*element));
    }
    return size;
}

// Sizes that differ by less than this are the same: anchors that stretch leave rounding behind.
constexpr float kSameSize = 1e-3f;

}  // namespace

void ContentSizeFitter::SetLayout() {
    if (!isActiveAndEnabled()) return;
    auto* rect = dynamic_cast<RectTransform*>(transform());
    if (!rect) return;
    Vector2 current = rect->rect().size();
    Vector2 wanted = current;
    if (_horizontalFit == FitMode::PreferredSize) {
        wanted.x = Preferred(*gameObject(), [](const ILayoutElement& e) { return e.preferredWidth(); });
    }
    if (_verticalFit == FitMode::PreferredSize) {
        wanted.y = Preferred(*gameObject(), [](const ILayoutElement& e) { return e.preferredHeight(); });
    }
    // One resize for both axes, so listeners hear of it once.
    if (std::abs(wanted.x - current.x) > kSameSize || std::abs(wanted.y - current.y) > kSameSize) {
        rect->SetSizeWithCurrentAnchors(wanted);
    }
}

void ContentSizeFitter::OnEnable() {
    LayoutRebuilder::AddSelfController(this);
}

void ContentSizeFitter::OnDisable() {
    LayoutRebuilder::Remove(this);
}

void ContentSizeFitter::Describe(json::Members<ContentSizeFitter>& m) {
    m.Field("_horizontalFit", &ContentSizeFitter::_horizontalFit)
        .Field("_verticalFit", &ContentSizeFitter::_verticalFit);
}

HOUSEDAYS_COMPONENT(ContentSizeFitter);

}  // namespace engine
