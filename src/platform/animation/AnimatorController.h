#pragma once
// An animator controller: the parameters, layers, states and transitions that animators of one kind
// share, read from content/animators/NAME.json. A file holds
//   "parameters": [{"name", "type": "Float" | "Bool" | "Trigger", "default"}],
//   "layers": [{"name", "defaultState", "states": [...], "anyState": [transition...]}],
// a state {"name", "length" (seconds), "loop", "speed", "events": [{"time" (normalised), "name"}],
// "behaviours": [type names], "transitions": [transition...]}, and a transition {"to",
// "conditions": [{"parameter", "mode": "If" | "IfNot" | "Greater" | "Less", "threshold"}],
// "exitTime" (normalised, optional), "fade" (seconds), "canTransitionToSelf"}.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/content/ObjectFile.h"
#include "platform/json/Node.h"

namespace engine {

// The identifier animators know names by (32-bit FNV-1a of the name's bytes).
int AnimatorStringToHash(std::string_view name);

enum class AnimatorParameterType : std::uint8_t { Float, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    int id = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0;  // a bool's or trigger's default is 0 or 1
};

enum class AnimatorConditionMode : std::uint8_t { If, IfNot, Greater, Less };

struct AnimatorCondition {
    int parameter = 0;  // index into the controller's parameters
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    int destination = 0;  // index into the layer's states
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime;
    float fadeSeconds = 0;
    bool canTransitionToSelf = false;
};

struct AnimatorClipEvent {
    float time = 0;  // normalised time within one play of the clip
    std::string name;
};

struct AnimatorState {
    std::string name;
    int nameHash = 0;
    float length = 1;  // seconds of one play
    bool loop = false;
    float speed = 1;
    std::vector<AnimatorClipEvent> events;  // in time order
    std::vector<std::string> behaviours;
    std::vector<AnimatorTransition> transitions;
};

struct AnimatorLayer {
    std::string name;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyState;

    // The index of the state with that name hash, or -1.
    int FindState(int nameHash) const;
};

class AnimatorController {
public:
    const std::string& name() const { return _name; }
    const std::vector<AnimatorParameter>& parameters() const { return _parameters; }
    const std::vector<AnimatorLayer>& layers() const { return _layers; }
    // The index of the parameter with that id, or -1.
    int FindParameter(int id) const;

    // Reads a controller file's tree; on error adds one entry per problem (file, path, field) and
    // gives null.
    static std::shared_ptr<const AnimatorController> Parse(const json::Node& file, const std::string& name,
                                                           std::vector<ContentError>& errors);
    // The controller content/animators/NAME.json holds, read once per engine; null (logged) when the
    // name is unsafe, unknown or the file is broken.
    static std::shared_ptr<const AnimatorController> Load(const std::string& name);
    // Reads a controller by name for the content check, reporting instead of logging.
    static std::shared_ptr<const AnimatorController> Check(const std::string& name,
                                                           std::vector<ContentError>& errors);

private:
    std::string _name;
    std::vector<AnimatorParameter> _parameters;
    std::unordered_map<int, int> _parameterById;  // set at play time every frame: no scan
    std::vector<AnimatorLayer> _layers;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace engine
