/*
 * Runs layered state machines: once a frame the engine's system steps its animators, and a step
 * advances the current state of each layer, plus the next one during a fade, before it ends the
 * fade or tries transitions. Clip events and enter and exit callbacks fire along the way and may
 * call back into the animator. A change counter shared by the layers records switches, and
 * stepping code compares it after calling out, giving up the layer's remaining work if it has
 * moved. Parameters of all types are stored as floats.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/animation/IAnimationEventReceiver.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/json/ValueTraits.h"

namespace engine {
namespace {

// The enabled animators of an engine, stepped once a frame after the tweens. Animators that are
// switched on during the step wait for the next frame; ones switched off leave a gap until it ends.
class AnimatorSystem {
public:
    explicit AnimatorSystem(Engine& engine)
        : _step(engine.Phase(FramePhase::Animation).Subscribe([this] { StepAll(); })) {}

    void Add(Animator* animator) { _animators.push_back(animator); }
    void Remove(Animator* animator) {
        auto found = std::find(_animators.begin(), _animators.end(), animator);
        if (found == _animators.end()) return;
        // Erasing during the walk would shift later animators down one place and make the loop
        // skip one, so the slot is emptied instead.
        if (_stepping) {
            *found = nullptr;
        } else {
            _animators.erase(found);
        }
    }

private:
    void StepAll() {
        float seconds = Time::deltaTime();
        _stepping = true;
        // Fixing the count before the walk leaves out animators added by callbacks. Indexes are
        // used because such an addition can reallocate the vector.
        std::size_t count = _animators.size();
        for (std::size_t i = 0; i < count && i < _animators.size(); ++i) {
            if (Animator* animator = _animators[i]) animator->Step(seconds);
        }
        _stepping = false;
        std::erase(_animators, nullptr);
    }

    // The pointers are not owned: an animator takes itself out when it is disabled or destroyed.
    // Null gaps occur only while stepping.
    std::vector<Animator*> _animators;
    bool _stepping = false;
    Subscription _step;
};

// More plays than this in one step are not worth their events (a frame of seconds on a tiny clip).
constexpr int kMaxPlaysPerStep = 64;

}  // namespace

HOUSEDAYS_COMPONENT(Animator);

void Animator::Describe(json::Members<Animator>& m) {
    m.Field("_controller", &Animator::_controller);
}

// Behaviours are held by unique_ptr and cannot be shared, so the play state is copied field by
// field and the copy makes its own instances. Since `entered` is copied too, the new instances get
// no enter callback for a state already playing. Registration is not carried over; the copy joins
// the system in its own OnEnable.
Animator::Animator(const Animator& other)
    : Behaviour(other), _controller(other._controller), _runtime(other._runtime), _values(other._values) {
    for (const LayerPlay& layer : other._layers) {
        LayerPlay copy;
        copy.current = layer.current;
        copy.next = layer.next;
        copy.fading = layer.fading;
        copy.fadeSeconds = layer.fadeSeconds;
        copy.fadeElapsed = layer.fadeElapsed;
        copy.entered = layer.entered;
        _layers.push_back(std::move(copy));
    }
    MakeBehaviours();
}

Animator::~Animator() {
    // The engine or its animator system may already be gone when the animator is destroyed, so
    // both are checked before leaving the list.
    if (!_registered || !Engine::HasCurrent()) return;
    if (auto* system = Engine::Current().FindService<AnimatorSystem>()) system->Remove(this);
}

void Animator::Awake() {
    // A controller that was set or loaded before waking is kept, because loading it again would
    // reset its parameters and layers.
    if (!_runtime && !_controller.empty()) SetController(AnimatorController::Load(_controller));
}

void Animator::OnEnable() {
    // The flag keeps the animator from being listed twice, which would step it twice a frame.
    if (_registered) return;
    Engine::Current().Service<AnimatorSystem>().Add(this);
    _registered = true;
}

void Animator::OnDisable() {
    if (!_registered) return;
    Engine::Current().Service<AnimatorSystem>().Remove(this);
    _registered = false;
}

// Starts over: parameters take their defaults and each layer its default state, whose enter
// callback waits for the first step or fade. Null leaves the animator without parameters and
// layers.
void Animator::SetController(AnimatorControllerPtr controller) {
    // Step holds references into the layers and states that a new controller would replace.
    if (_stepping) {
        Log::Error("Animator on " + gameObject()->name() +
                   ": the controller cannot change while the animator steps");
        return;
    }
    ++_changes;
    _runtime = std::move(controller);
    _values.clear();
    _layers.clear();
    if (!_runtime) return;
    for (const auto& parameter : _runtime->parameters()) _values.push_back(parameter.defaultValue);
    for (const auto& layer : _runtime->layers()) {
        LayerPlay play;
        play.current.state = layer.defaultState;
        _layers.push_back(std::move(play));
    }
    MakeBehaviours();
}

// Builds lists indexed by layer and then by state, as Enter and Exit look them up. A type that
// cannot be created is left out, but its state still gets a list, perhaps an empty one, so the
// indexes stay aligned.
void Animator::MakeBehaviours() {
    if (!_runtime) return;
    for (std::size_t l = 0; l < _layers.size(); ++l) {
        auto& perState = _layers[l].behaviours;
        perState.clear();
        for (const auto& state : _runtime->layers()[l].states) {
            std::vector<std::unique_ptr<StateMachineBehaviour>> made;
            for (const auto& type : state.behaviours) {
                if (auto behaviour = StateMachineBehaviours::Create(type))
                    made.push_back(std::move(behaviour));
            }
            perState.push_back(std::move(made));
        }
    }
}

int Animator::Parameter(int id, std::string_view name) const {
    int index = _runtime ? _runtime->FindParameter(id) : -1;
    // insert reports true just the first time an id is added, so a missing parameter read each
    // frame is logged once per animator.
    if (index < 0 && _warnedParameters.insert(id).second) {
        std::string shown = name.empty() ? "with id " + std::to_string(id) : "'" + std::string(name) + "'";
        Log::Warning("Animator on " + (gameObject() ? gameObject()->name() : std::string("?")) +
                     ": no parameter " + shown);
    }
    return index;
}

void Animator::SetValue(int id, float value, std::string_view name) {
    // A character may set its first pose as it wakes, before the animator under it has woken: the
    // controller the animator names is loaded on that first use, so the pose is not lost.
    if (!_runtime && !_controller.empty() && !_stepping) SetController(AnimatorController::Load(_controller));
    int index = Parameter(id, name);
    if (index >= 0) _values[static_cast<std::size_t>(index)] = value;
}

float Animator::GetFloat(int id) const {
    int index = Parameter(id, {});
    return index < 0 ? 0.0f : _values[static_cast<std::size_t>(index)];
}

bool Animator::GetBool(int id) const {
    int index = Parameter(id, {});
    // Anything but 0 reads as true, and an unknown parameter reads as false.
    return index >= 0 && _values[static_cast<std::size_t>(index)] != 0;
}

AnimatorStateInfo Animator::Info(int layer, const Playing& playing) const {
    AnimatorStateInfo info;
    // Without a controller, or on a layer with no state, the info keeps its default values.
    if (!_runtime || playing.state < 0) return info;
    const AnimatorState& state =
        _runtime->layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(playing.state)];
    info.nameHash = state.nameHash;
    info.length = state.length;
    info.loop = state.loop;
    // Time is not wrapped at the end of a play: 2.5 s into a looping state of length 1 gives 2.5,
    // two whole plays and half of the third.
    info.normalizedTime = static_cast<float>(playing.time / state.length);
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return Info(layer, _layers[static_cast<std::size_t>(layer)].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    // After a fade, `next` still holds the old target, so the flag decides whether it means
    // anything.
    if (layer < 0 || layer >= layerCount() || !_layers[static_cast<std::size_t>(layer)].fading) return {};
    return Info(layer, _layers[static_cast<std::size_t>(layer)].next);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && _layers[static_cast<std::size_t>(layer)].fading;
}

bool Animator::HasState(int layer, int stateHash) const {
    return _runtime && layer >= 0 && layer < layerCount() &&
           _runtime->layers()[static_cast<std::size_t>(layer)].FindState(stateHash) >= 0;
}

void Animator::CrossFadeInFixedTime(int stateHash, float seconds, int layer) {
    // As with parameters: a state asked for before the animator has woken loads its controller.
    if (!_runtime && !_controller.empty() && !_stepping) SetController(AnimatorController::Load(_controller));
    int destination = HasState(layer, stateHash)
                          ? _runtime->layers()[static_cast<std::size_t>(layer)].FindState(stateHash)
                          : -1;
    if (destination < 0) {
        Log::Error("Animator on " + gameObject()->name() + ": no state with hash " +
                   std::to_string(stateHash) + " on layer " + std::to_string(layer));
        return;
    }
    LayerPlay& play = _layers[static_cast<std::size_t>(layer)];
    if (play.fading) {
        // The fade that was running ends here; its target never became current.
        ++_changes;
        // The target got its enter callback when its fade began, so it is owed an exit. It is
        // copied and the flag cleared first, because the callback may start another fade and
        // overwrite `next`.
        Playing dropped = play.next;
        play.fading = false;
        Exit(layer, dropped);
    }
    // Negative fade times become 0, which Begin treats as an immediate switch.
    Begin(layer, destination, std::max(0.0f, seconds));
}

void Animator::Step(float seconds) {
    if (!_runtime) return;
    seconds = std::max(0.0f, seconds);
    // While this is set, SetController refuses to run, which keeps the references taken below
    // valid.
    _stepping = true;
    for (int l = 0; l < layerCount(); ++l) {
        LayerPlay& play = _layers[static_cast<std::size_t>(l)];
        // A callback that starts a fade or a switch on this layer takes the rest of its step over.
        unsigned mark = _changes;
        if (!play.entered) {
            // Set before the callback, so that a fade started from it does not enter the default
            // state a second time.
            play.entered = true;
            Enter(l, play.current);
            if (_changes != mark) continue;
        }
        Advance(l, play.current, seconds);
        if (_changes != mark) continue;
        // Both states run during a fade, so the incoming one fires its own clip events and has
        // already played for the length of the fade when it takes over.
        if (play.fading) {
            Advance(l, play.next, seconds);
            if (_changes != mark) continue;
            play.fadeElapsed += seconds;
            if (play.fadeElapsed >= play.fadeSeconds) {
                // The layer is updated before the exit callback, so the callback sees the finished
                // state and can start a new fade. The new current state was entered when the fade
                // began and is not entered again.
                Playing ended = play.current;
                play.current = play.next;
                play.fading = false;
                Exit(l, ended);
                if (_changes != mark) continue;
            }
        }
        // Transitions are not tried during a fade, so they cannot cut it short, while
        // CrossFadeInFixedTime can. A fade that ended just above is followed by a try in the same
        // step.
        if (!play.fading) TryTransitions(l);
    }
    _stepping = false;
}

void Animator::Advance(int layer, Playing& playing, float seconds) {
    const AnimatorState& state =
        _runtime->layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(playing.state)];
    // Positions are counted in plays of the clip, so whole numbers mark the ends of plays.
    double before = playing.time / state.length;
    playing.time += static_cast<double>(seconds) * state.speed;
    double after = playing.time / state.length;
    // Zero time and zero or negative speed cross no events.
    if (state.events.empty() || after <= before) return;

    // Collected first, so that a receiver that changes the animator does not change this walk.
    std::vector<const std::string*> due;
    // A looping step from 0.9 to 2.1 starts in play 0 and spans 2 more. An event at 0.25 is tried
    // at 0.25, 1.25 and 2.25, and only 1.25 lies within the step.
    double firstPlay = std::floor(before);
    int plays =
        state.loop ? static_cast<int>(std::min(std::floor(after) - firstPlay, double{kMaxPlaysPerStep})) : 0;
    for (int k = 0; k <= plays; ++k) {
        for (const auto& event : state.events) {
            double at = firstPlay + k + event.time;
            // The start is included and the end is not, so a step from 0.25 to 0.5 leaves an event
            // at 0.5 to the following step and it does not fire in both.
            if (before <= at && at < after) due.push_back(&event.name);
        }
    }
    // Once a receiver has moved the layer on, the rest belong to a state that no longer plays.
    unsigned mark = _changes;
    // The names point into the controller, which cannot be replaced during a step.
    for (const std::string* name : due) {
        if (_changes != mark) return;
        DeliverEvent(*name);
    }
}

// Offers the event to each active receiver on the object, even after one has taken it; the return
// values decide only whether to warn, once per event name.
void Animator::DeliverEvent(const std::string& name) {
    bool handled = false;
    for (Component* component : gameObject()->GetComponents<Component>()) {
        auto* receiver = dynamic_cast<IAnimationEventReceiver*>(component);
        if (receiver && component->isActiveAndEnabled() && receiver->OnAnimationEvent(name)) handled = true;
    }
    if (!handled && _warnedEvents.insert(name).second)
        Log::Warning("Animator on " + gameObject()->name() + ": nothing took the clip event '" + name + "'");
}

// The conditions are joined by "and", so a transition without any holds at once. Greater and Less
// are strict: a value equal to the threshold satisfies neither.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    for (const auto& condition : transition.conditions) {
        float value = _values[static_cast<std::size_t>(condition.parameter)];
        switch (condition.mode) {
            case AnimatorConditionMode::If:
                if (value == 0) return false;
                break;
            case AnimatorConditionMode::IfNot:
                if (value != 0) return false;
                break;
            case AnimatorConditionMode::Greater:
                if (!(value > condition.threshold)) return false;
                break;
            case AnimatorConditionMode::Less:
                if (!(value < condition.threshold)) return false;
                break;
        }
    }
    return true;
}

void Animator::TryTransitions(int layer) {
    const AnimatorLayer& definition = _runtime->layers()[static_cast<std::size_t>(layer)];
    const Playing& current = _layers[static_cast<std::size_t>(layer)].current;
    double played = current.time / definition.states[static_cast<std::size_t>(current.state)].length;
    auto take = [&](const AnimatorTransition& transition) {
        // The exit time is in plays too: 0.9 lets the transition go once 90 percent of the first
        // play has passed, and at any later time.
        if (transition.exitTime && played < *transition.exitTime) return false;
        if (!ConditionsHold(transition)) return false;
        // Triggers are used up only by a transition that is taken; one that fails leaves them set.
        // They are cleared before Begin, so a callback that sets a trigger again does not lose it.
        for (const auto& condition : transition.conditions) {
            if (_runtime->parameters()[static_cast<std::size_t>(condition.parameter)].type ==
                AnimatorParameterType::Trigger)
                _values[static_cast<std::size_t>(condition.parameter)] = 0;
        }
        Begin(layer, transition.destination, transition.fadeSeconds);
        return true;
    };
    // Transitions from any state come before the state's own, and within a list the first that can
    // be taken wins.
    for (const auto& transition : definition.anyState) {
        // Without this, a condition that stays true would restart the state over and over.
        if (transition.destination == current.state && !transition.canTransitionToSelf) continue;
        if (take(transition)) return;
    }
    for (const auto& transition : definition.states[static_cast<std::size_t>(current.state)].transitions) {
        if (take(transition)) return;
    }
}

void Animator::Begin(int layer, int destination, float seconds) {
    // Raised before any callback, so that a step further up the call stack notices the switch.
    ++_changes;
    LayerPlay& play = _layers[static_cast<std::size_t>(layer)];
    // A fade asked for before the first step leaves a default state that has been entered.
    if (!play.entered) {
        play.entered = true;
        Enter(layer, play.current);
    }
    Playing target{destination, 0};
    // An immediate switch replaces the current state first and then sends exit and enter, so both
    // callbacks already see the new state. They are given local copies, which stay valid if a
    // callback changes the layer again.
    if (seconds <= 0) {
        Playing ended = play.current;
        play.current = target;
        Exit(layer, ended);
        Enter(layer, target);
        return;
    }
    play.next = target;
    play.fading = true;
    play.fadeSeconds = seconds;
    play.fadeElapsed = 0;
    // The old state is not exited yet: it plays on until Step ends the fade.
    Enter(layer, target);
}

// The info is read once, so all behaviours of the state receive the same snapshot even if one of
// them changes the animator.
void Animator::Enter(int layer, const Playing& playing) {
    AnimatorStateInfo info = Info(layer, playing);
    auto& behaviours =
        _layers[static_cast<std::size_t>(layer)].behaviours[static_cast<std::size_t>(playing.state)];
    for (auto& behaviour : behaviours) behaviour->OnStateEnter(*this, info, layer);
}

// The state being left may no longer be in the layer by now, which is why it is passed in with its
// own time.
void Animator::Exit(int layer, const Playing& playing) {
    AnimatorStateInfo info = Info(layer, playing);
    auto& behaviours =
        _layers[static_cast<std::size_t>(layer)].behaviours[static_cast<std::size_t>(playing.state)];
    for (auto& behaviour : behaviours) behaviour->OnStateExit(*this, info, layer);
}

}  // namespace engine
