#pragma once
// The interface's layout, worked out once a frame after late update and before drawing. First every
// enabled self controller (a content size fitter) sizes its own rectangle, then every enabled group
// (a layout group) places its children, so that a group places them at the sizes they end the frame
// with. Sizes change through RectTransform, so whoever listens to a rectangle's size change hears of
// it within the pass. Controllers join while enabled; one enabled during the pass waits for the next.
#include <vector>

#include "platform/Engine.h"
#include "platform/Event.h"
#include "platform/Ref.h"

namespace engine {

class Transform;

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    // Sizes or places what the controller drives, from the layout as it stands.
    virtual void SetLayout() = 0;
};

class LayoutRebuilder {
public:
    explicit LayoutRebuilder(Engine& engine);

    // `controller` must be a component, so that the pass skips it once it is destroyed.
    static void AddSelfController(ILayoutController* controller);
    static void AddGroup(ILayoutController* controller);
    // Nothing when it is not listed.
    static void Remove(ILayoutController* controller);

    // The pass that every frame runs; tests and tools may run it at once.
    void Rebuild();
    // The same pass at once, for the controllers on `layoutRoot`'s object and below it only, so that a
    // caller can read a size it has just changed the content of.
    static void ForceRebuildLayoutImmediate(const Transform* layoutRoot);

private:
    using Controllers = std::vector<Ref<ILayoutController>>;
    static void Run(const Controllers& controllers);
    static Controllers Under(const Controllers& controllers, const Transform* layoutRoot);

    Controllers _selfControllers;
    Controllers _groups;
    Subscription _phase;
};

}  // namespace engine
