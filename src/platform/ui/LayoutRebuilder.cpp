/*
 * The constructor hooks Rebuild to the frame's layout phase, and the static functions reach the
 * same object through the engine service. Controllers sit in two lists that are run one after the
 * other, in the order they joined. A forced rebuild filters both lists by root and runs them
 * through the same Run.
 */
#include "platform/ui/LayoutRebuilder.h"

#include <algorithm>

#include "platform/Component.h"
#include "platform/EngineService.h"
#include "platform/Transform.h"

namespace engine {
namespace {

using Service = EngineService<LayoutRebuilder>;

// Entries whose controller is gone are swept out on the way, so dead references do not pile up.
void Erase(std::vector<Ref<ILayoutController>>& list, ILayoutController* controller) {
    std::erase_if(list, [controller](const Ref<ILayoutController>& listed) {
        return !listed || listed.get() == controller;
    });
}

}  // namespace

LayoutRebuilder::LayoutRebuilder(Engine& engine)
    : _phase(engine.Phase(FramePhase::Layout).Subscribe([this] { Rebuild(); })) {}

// Removing from both lists first keeps a controller listed once; adding it again moves it to the
// end.
void LayoutRebuilder::AddSelfController(ILayoutController* controller) {
    Remove(controller);
    Service::Get()._selfControllers.emplace_back(controller);
}

void LayoutRebuilder::AddGroup(ILayoutController* controller) {
    Remove(controller);
    Service::Get()._groups.emplace_back(controller);
}

void LayoutRebuilder::Remove(ILayoutController* controller) {
    LayoutRebuilder* rebuilder = Service::Find();
    if (!rebuilder) return;
    Erase(rebuilder->_selfControllers, controller);
    Erase(rebuilder->_groups, controller);
}

void LayoutRebuilder::Run(const Controllers& controllers) {
    // A copy: a size change may switch controllers on or off while the pass runs.
    Controllers snapshot = controllers;
    for (const Ref<ILayoutController>& controller : snapshot) {
        // Tested at its turn, because an earlier controller may have destroyed this one. One that
        // was only removed during the pass is still in the snapshot and still runs.
        if (controller) controller->SetLayout();
    }
}

void LayoutRebuilder::Rebuild() {
    Run(_selfControllers);
    Run(_groups);
}

LayoutRebuilder::Controllers LayoutRebuilder::Under(const Controllers& controllers,
                                                    const Transform* layoutRoot) {
    Controllers under;
    for (const Ref<ILayoutController>& controller : controllers) {
        // The cast gives null for an empty reference as well as for a controller that is no
        // component; both are left out.
        auto* component = dynamic_cast<Component*>(controller.get());
        if (component && component->transform()->IsChildOf(layoutRoot)) under.push_back(controller);
    }
    return under;
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(const Transform* layoutRoot) {
    LayoutRebuilder* rebuilder = Service::Find();
    if (!rebuilder || !layoutRoot) return;
    // Both lists are gathered before either runs, so a group that joins while the self controllers
    // run is not placed by this call.
    Controllers selfControllers = Under(rebuilder->_selfControllers, layoutRoot);
    Controllers groups = Under(rebuilder->_groups, layoutRoot);
    Run(selfControllers);
    Run(groups);
}

}  // namespace engine
