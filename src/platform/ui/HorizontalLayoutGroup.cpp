/*
 * Places the active children in one row in two passes. The first adds up their widths and the
 * spacing between them, which the alignment needs before any child can be placed; the second moves
 * a running left edge along the row. Children keep their own sizes, so each is aligned vertically
 * by itself.
 */
#include "platform/ui/HorizontalLayoutGroup.h"

#include <vector>

#include "platform/GameObject.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/json/ValueTraits.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {

// How far along the free space the row sits: 0 at the left (or bottom), 1 at the right (or top).
float HorizontalShare(TextAnchor anchor) {
    return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f;
}

float VerticalShare(TextAnchor anchor) {
    return 1.0f - static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f;
}

}  // namespace

void HorizontalLayoutGroup::SetLayout() {
    if (!isActiveAndEnabled()) return;
    auto* group = dynamic_cast<RectTransform*>(transform());
    if (!group) return;
    std::vector<RectTransform*> row;
    float rowWidth = 0;
    for (Transform* child : group->children()) {
        auto* rect = dynamic_cast<RectTransform*>(child);
        if (!rect || !rect->gameObject()->activeSelf()) continue;
        // Spacing is added before each child but the first: widths 50 and 70 with spacing 10 make
        // 130.
        if (!row.empty()) rowWidth += _spacing;
        rowWidth += rect->rect().width;
        row.push_back(rect);
    }
    Rect area = group->rect();
    float innerWidth = area.width - static_cast<float>(_padding.horizontal());
    float innerHeight = area.height - static_cast<float>(_padding.vertical());
    // The free space turns negative when the row is too wide: a centred row of 300 in an area of
    // 200 starts 50 left of it.
    float left = area.xMin() + static_cast<float>(_padding.left) +
                 HorizontalShare(_childAlignment) * (innerWidth - rowWidth);
    float bottom = area.yMin() + static_cast<float>(_padding.bottom);
    for (RectTransform* rect : row) {
        Vector2 size = rect->rect().size();
        Vector2 pivot = rect->pivot();
        // The position set is that of the pivot, so its share of the child's size is added to the
        // left and bottom edges.
        Vector3 at{left + pivot.x * size.x,
                   bottom + VerticalShare(_childAlignment) * (innerHeight - size.y) + pivot.y * size.y,
                   rect->localPosition().z};
        // The position is written only when it differs, so a settled row causes no writes.
        if (rect->localPosition() != at) rect->SetLocalPosition(at);
        left += size.x + _spacing;
    }
}

void HorizontalLayoutGroup::OnEnable() {
    LayoutRebuilder::AddGroup(this);
}

void HorizontalLayoutGroup::OnDisable() {
    LayoutRebuilder::Remove(this);
}

void HorizontalLayoutGroup::Describe(json::Members<HorizontalLayoutGroup>& m) {
    m.Field("_padding", &HorizontalLayoutGroup::_padding)
        .Field("_spacing", &HorizontalLayoutGroup::_spacing)
        .Field("_childAlignment", &HorizontalLayoutGroup::_childAlignment);
}

HOUSEDAYS_COMPONENT(HorizontalLayoutGroup);

}  // namespace engine
