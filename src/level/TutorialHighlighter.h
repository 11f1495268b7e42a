#pragma once
// The tutorial's spotlight on the 3D world: the screen darkened around a round hole over a point, or
// over a moving object that the hole follows every frame (the hero, a zone). One per scene set.
#include "level/BaseTutorialHighlighter.h"
#include "platform/Transform.h"
#include "platform/routines/Coroutines.h"

class TutorialHighlighter : public BaseTutorialHighlighter<TutorialHighlighter> {
public:
    // The hole size the tutorial shade always uses.
    static constexpr float kSize = 0.25f;

    // The hole over a world point, through the gameplay camera. A running follow keeps going, so the
    // next frame puts the hole back on the followed object.
    void Show(engine::Vector3 position);
    // Ends any earlier showing, then follows the transform's position plus the offset, at once and
    // every frame after; the following ends with the transform, and the shade goes with it.
    void Show(engine::Transform* transform, engine::Vector3 offset);
    void Show(engine::Transform* transform);
    void Hide() override;

    static void Describe(engine::json::Members<TutorialHighlighter>& m);
    static std::vector<std::string> RequiredReferences() { return {"_image"}; }

private:
    static engine::Routine Follow(engine::Ref<TutorialHighlighter> self,
                                  engine::Ref<engine::Transform> target, engine::Vector3 offset);

    engine::RoutineHandle _snapping;
    bool _warnedNoCamera = false;
};
