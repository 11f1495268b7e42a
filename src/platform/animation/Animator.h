#pragma once
// Plays an animator controller on its object: parameters set by the game, one state per layer with
// cross-fades between them, clip events to the object's receivers and behaviours on states. It steps
// once a frame after the tweens, on game time. A trigger stays set until a transition consumes it or
// it is reset. Each layer tries its any-state transitions in order, then the current state's; the
// first that holds starts and consumes its triggers. An any-state transition to the state already
// playing is skipped unless it may transition to itself, and its trigger stays set. While a layer
// fades, no transition starts; during the fade the source is the current state, the target the next,
// and at its end the target becomes current with its time counted from the fade's start.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorStateInfo.h"
#include "platform/animation/StateMachineBehaviour.h"

namespace engine {

class Animator : public Behaviour {
public:
    // Set in the scene: the controller's name under content/animators.
    std::string _controller;

    Animator() = default;
    Animator(const Animator& other);
    Animator& operator=(const Animator&) = delete;
    ~Animator() override;

    static int StringToHash(std::string_view name) { return AnimatorStringToHash(name); }

    // Plays `controller` from its default states (null leaves the animator inert).
    void SetController(AnimatorControllerPtr controller);
    const AnimatorControllerPtr& runtimeAnimatorController() const { return _runtime; }
    int layerCount() const { return static_cast<int>(_layers.size()); }

    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int id) const;
    void SetFloat(std::string_view name, float value) { SetValue(StringToHash(name), value, name); }
    void SetFloat(int id, float value) { SetValue(id, value, {}); }
    // A trigger reads as a bool: whether it is set.
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int id) const;
    void SetBool(std::string_view name, bool value) {
        SetValue(StringToHash(name), value ? 1.0f : 0.0f, name);
    }
    void SetBool(int id, bool value) { SetValue(id, value ? 1.0f : 0.0f, {}); }
    void SetTrigger(std::string_view name) { SetValue(StringToHash(name), 1, name); }
    void SetTrigger(int id) { SetValue(id, 1, {}); }
    void ResetTrigger(std::string_view name) { SetValue(StringToHash(name), 0, name); }
    void ResetTrigger(int id) { SetValue(id, 0, {}); }

    // Fades the layer to the state over `seconds` of game time, replacing a running fade at once;
    // 0 switches in this call. An unknown state is an error and changes nothing.
    void CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer = 0) {
        CrossFadeInFixedTime(StringToHash(stateName), seconds, layer);
    }
    void CrossFadeInFixedTime(int stateHash, float seconds, int layer = 0);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The fade's target while the layer fades, else an empty record.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    bool HasState(int layer, int stateHash) const;

    // One step of `seconds` of game time; the engine calls it once a frame.
    void Step(float seconds);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Describe(json::Members<Animator>& m);

private:
    struct Playing {
        int state = -1;
        double time = 0;  // seconds of the state's own clock (its speed applied)
    };
    struct LayerPlay {
        Playing current;
        Playing next;
        bool fading = false;
        float fadeSeconds = 0;
        float fadeElapsed = 0;
        bool entered = false;  // the default state's entry has been delivered
        std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours;  // per state
    };

    void SetValue(int id, float value, std::string_view name);
    int Parameter(int id, std::string_view name) const;
    AnimatorStateInfo Info(int layer, const Playing& playing) const;
    void Advance(int layer, Playing& playing, float seconds);
    void TryTransitions(int layer);
    bool ConditionsHold(const AnimatorTransition& transition) const;
    void Begin(int layer, int destination, float seconds);
    void Enter(int layer, const Playing& playing);
    void Exit(int layer, const Playing& playing);
    void DeliverEvent(const std::string& name);
    void MakeBehaviours();

    AnimatorControllerPtr _runtime;
    std::vector<float> _values;  // one per controller parameter
    std::vector<LayerPlay> _layers;
    mutable std::set<int> _warnedParameters;
    std::set<std::string> _warnedEvents;
    bool _registered = false;
    bool _stepping = false;
    // Counts the starts of fades and switches, so a step sees when a callback moved a layer on.
    unsigned _changes = 0;
};

}  // namespace engine
