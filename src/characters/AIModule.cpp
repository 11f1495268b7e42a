/*
 * Drives the wandering cycle of a home character. Awake builds the tree and Update ticks it while
 * the module is active. The module and the tree's start gate share `_started`: StartBehaviour sets
 * it, and the gate reads and writes it through two lambdas. Enabled modules list themselves in
 * `_available`, which the static calls walk to start or stop them together.
 */
#include "characters/AIModule.h"

#include <algorithm>

#include "characters/MoveToTarget.h"
#include "characters/StartCondition.h"
#include "foundation/behaviourtree/Repeater.h"
#include "foundation/behaviourtree/Sequence.h"
#include "foundation/behaviourtree/WaitInterval.h"
#include "platform/GameObject.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/json/ValueTraits.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

HOUSEDAYS_COMPONENT(AIModule);

namespace {
// The wait of the start gate after a start with cooldown (s).
constexpr float kStartCooldown = 5;
constexpr const char* kPlayerTag = "Player";
}  // namespace

void AIModule::Describe(engine::json::Members<AIModule>& m) {
    m.Field("_speed", &AIModule::_speed)
        .Field("_minWaitTime", &AIModule::_minWaitTime)
        .Field("_maxWaitTime", &AIModule::_maxWaitTime)
        .Field("_targetType", &AIModule::_targetType)
        .Field("_possibleReactions", &AIModule::_possibleReactions);
}

AIModule::~AIModule() = default;

void AIModule::Awake() {
    auto waitInterval = std::make_unique<BehaviourTree::WaitInterval>(_minWaitTime, _maxWaitTime);
    // The plain pointer is taken before the task is moved into the sequence, and holds only as
    // long as the tree lives.
    _waitInterval = waitInterval.get();
    _behaviourTree = std::make_unique<BehaviourTree::Repeater>(std::make_unique<BehaviourTree::Sequence>(
        std::make_unique<StartCondition>([this] { return _started; },
                                         [this](bool started) { _started = started; }, kStartCooldown),
        std::make_unique<MoveToTarget>(gameObject(), _speed, _targetType), std::move(waitInterval)));
    // May be null: a bump then shows no emoji but can still cut a pause short.
    _emojiReacting = GetComponent<IEmojiReacting>();
}

void AIModule::OnEnable() {
    _available.emplace_back(this);
}

void AIModule::OnDisable() {
    // Dead entries go along with this module, so the list does not gather references to destroyed
    // ones.
    std::erase_if(_available,
                  [this](const engine::Ref<AIModule>& module) { return !module || module == this; });
}

void AIModule::StartAll() {
    // The loop walks a copy: a module enabled or disabled on the way would change `_available` and
    // break its iterators.
    for (const engine::Ref<AIModule>& module : std::vector(_available)) {
        if (module) module->StartBehaviour(true);
    }
}

void AIModule::SafeStartAll() {
    for (const engine::Ref<AIModule>& module : std::vector(_available)) {
        if (module && !module->_behaviourActive) module->StartBehaviour(true);
    }
}

void AIModule::StopAll() {
    for (const engine::Ref<AIModule>& module : std::vector(_available)) {
        if (module) module->StopBehaviour();
    }
}

void AIModule::StartBehaviour(bool cooldown) {
    _behaviourActive = true;
    _started = !cooldown;
    // Before Awake there is no tree, and only the two flags are kept.
    if (_behaviourTree) _behaviourTree->Restart();
}

void AIModule::StopBehaviour() {
    _behaviourActive = false;
    if (_behaviourTree) _behaviourTree->Reset();
}

void AIModule::Restart(bool cooldown) {
    StopBehaviour();
    StartBehaviour(cooldown);
}

void AIModule::SafeRestartBehaviour(bool cooldown) {
    if (_behaviourActive) return;
    StopBehaviour();
    StartBehaviour(cooldown);
}

bool AIModule::IsWaiting() const {
    return _waitInterval && _waitInterval->TaskStatus() == BehaviourTree::TaskResult::Successed;
}

void AIModule::Update() {
    if (!_behaviourActive || !_behaviourTree) return;
    BehaviourTree::TaskResult status = _behaviourTree->TaskStatus();
    // A tree in another status is not ticked, even while the module counts as active.
    if (status == BehaviourTree::TaskResult::Started || status == BehaviourTree::TaskResult::Successed) {
        _behaviourTree->Update();
    }
}

void AIModule::OnCollisionEnter(const engine::Collision& collision) {
    engine::Rigidbody* body = collision.rigidbody();
    if (!body || !body->gameObject()->CompareTag(kPlayerTag)) return;
    if (_emojiReacting) _emojiReacting->CreateReaction(&_possibleReactions);
    // A bump during a walk leaves the cycle alone. During a pause the cycle begins again with the
    // gate open, so the next walk skips the 5 s cooldown.
    if (_behaviourActive && IsWaiting()) {
        _started = true;
        StopBehaviour();
        StartBehaviour(false);
    }
}
