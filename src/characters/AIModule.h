#pragma once
// The wandering of a home character (the girl, the cat): a behaviour tree that repeats a cycle of a
// start gate, a walk to a random free spot of the character's kind and a pause of a length drawn once
// per module. Home mode starts and stops all modules around stories and scenarios; a bump by the hero
// shows an emoji and cuts a pause short.
#include <memory>
#include <span>
#include <vector>

#include "characters/AILocationTargetType.h"
#include "characters/IEmojiReacting.h"
#include "foundation/behaviourtree/BaseTask.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"

namespace BehaviourTree {
class WaitInterval;
}

class AIModule : public engine::Behaviour {
public:
    AIModule() = default;
    // A copy has the settings and builds its own tree when it wakes.
    AIModule(const AIModule& other)
        : engine::Behaviour(other),
          _speed(other._speed),
          _minWaitTime(other._minWaitTime),
          _maxWaitTime(other._maxWaitTime),
          _targetType(other._targetType),
          _possibleReactions(other._possibleReactions) {}
    ~AIModule() override;

    // Set in the scene: walking speed, bounds of the pause between walks (s), whose spots.
    float _speed = 3;
    float _minWaitTime = 5;
    float _maxWaitTime = 10;
    AILocationTargetType _targetType = AILocationTargetType::Girl;
    // Emoji numbers shown when the hero bumps into the character.
    std::vector<int> _possibleReactions = {8, 9, 10, 11};

    // Every enabled module of the loaded scenes.
    static std::span<const engine::Ref<AIModule>> Available() { return _available; }
    // Starts every module with the start cooldown, running or not.
    static void StartAll();
    // Starts, with the cooldown, every module not running.
    static void SafeStartAll();
    static void StopAll();

    // With `cooldown` the first walk waits for the start gate (5 s), else it begins at the next tick.
    void StartBehaviour(bool cooldown);
    // Stops a walk under way and the cycle.
    void StopBehaviour();
    void Restart(bool cooldown);
    // Starts only a module that is not running.
    void SafeRestartBehaviour(bool cooldown);
    // Whether the module pauses between walks now.
    bool IsWaiting() const;
    // Whether the module runs its cycle.
    bool IsActive() const { return _behaviourActive; }
    // Whether the start gate is open.
    bool Started() const { return _started; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    static void Describe(engine::json::Members<AIModule>& m);

private:
    inline static std::vector<engine::Ref<AIModule>> _available;

    engine::Ref<IEmojiReacting> _emojiReacting;
    bool _started = false;
    std::unique_ptr<BehaviourTree::BaseTask> _behaviourTree;
    // Owned by the tree.
    BehaviourTree::WaitInterval* _waitInterval = nullptr;
    bool _behaviourActive = false;
};
