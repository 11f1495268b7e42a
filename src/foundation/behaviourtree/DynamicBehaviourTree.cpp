/*
 * Builds a fixed tree, then passes the component's start and frame updates on to its root. Nothing
 * here resets the tree, so it runs through once.
 */
#include "foundation/behaviourtree/DynamicBehaviourTree.h"

#include "foundation/behaviourtree/Conditional.h"
#include "foundation/behaviourtree/Fail.h"
#include "foundation/behaviourtree/Log.h"
#include "foundation/behaviourtree/Selector.h"
#include "foundation/behaviourtree/Sequence.h"
#include "foundation/behaviourtree/Wait.h"

namespace BehaviourTree {

void DynamicBehaviourTree::Awake() {
    using std::make_unique;
    // The first two branches end in failure, which moves the selector on. In the second, Fail
    // stands before "Second Again", so that line is never logged. The third branch's conditions
    // answer true, so it logs "Third" and completes, and the selector with it.
    _root = make_unique<Selector>(
        make_unique<Sequence>(make_unique<Wait>(3.0f), make_unique<Log>("First"), make_unique<Fail>()),
        make_unique<Sequence>(
            make_unique<Sequence>(make_unique<Wait>(3.0f), make_unique<Log>("Second")), make_unique<Fail>(),
            make_unique<Sequence>(make_unique<Wait>(3.0f), make_unique<Log>("Second Again"))),
        make_unique<Sequence>(make_unique<Wait>(3.0f),
                              make_unique<Conditional>([] { return true; }, [] { return true; }),
                              make_unique<Log>("Third")));
}

void DynamicBehaviourTree::Start() {
    if (_root) _root->Start();
}

void DynamicBehaviourTree::Update() {
    if (_root) _root->Update();
}

}  // namespace BehaviourTree
