#pragma once
// Stands in for a scroll view's own inertia: on release the content glides, eased out over one
// second of game time, to the grid line nearest to where the fling would take it, inside the scroll
// range. A new drag stops a glide where it is.
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/json/Members.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/ScrollRect.h"

class ScrollGridSnapping : public engine::Behaviour,
                           public engine::IBeginDragHandler,
                           public engine::IDragHandler,
                           public engine::IEndDragHandler {
public:
    // Set in the scene.
    engine::Ref<engine::GridLayoutGroup> _gridLayout;
    // Times the pointer's last movement before the release.
    float _inertia = 20;

    // The scroll view on its object, looked up on first use.
    engine::ScrollRect* ScrollRect();
    // Zero without a grid.
    engine::Vector2 GetCellSize() const;
    // The pitch: cell size plus spacing; zero without a grid.
    engine::Vector2 GetCellSizeWithSpacing() const;
    // The nearest whole multiple of the pitch on each axis; a pitch of 0 on either axis gives the
    // position itself.
    engine::Vector2 GetNearestPosition(engine::Vector2 position) const;
    bool Gliding() const { return _inertiaProgress < 1; }

    void Start() override;
    void LateUpdate() override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    static void Describe(engine::json::Members<ScrollGridSnapping>& m);

private:
    engine::Ref<engine::ScrollRect> _scrollRect;
    engine::Vector2 _lastTouchPoint;
    engine::Vector2 _inertiaStartPoint;
    engine::Vector2 _inertiaDelta;
    // Seconds of glide done; 1 or more: no glide.
    float _inertiaProgress = 1;
};
