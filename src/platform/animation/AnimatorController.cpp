/*
 * Turns a controller's JSON file into a checked, in-memory controller, and keeps one result per
 * name for each engine. Load looks in the cache first and otherwise calls Check, which finds and
 * reads the file and hands the JSON tree to Parse. Parse goes through a small reader that records
 * problems instead of stopping, so one run can list many mistakes. Names in the file become
 * indexes along the way, which is why parameters are read before layers, and a layer's states
 * before its transitions. A controller comes out only if nothing at all was reported.
 */
#include "platform/animation/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/animation/StateMachineBehaviour.h"
#include "platform/content/ContentLibrary.h"

namespace engine {
namespace {

using Kind = json::Node::Kind;

// Reads one file, collecting every problem with where it is.
class ControllerReader {
public:
    // Keeps a reference to the caller's error list, so that list has to outlive the reader.
    ControllerReader(std::string file, std::vector<ContentError>& errors)
        : _file(std::move(file)), _errors(errors) {}

    // Tells whether this reader reported anything. It can't be worked out from the error list
    // being non-empty, because the caller may pass in a list that already holds errors from
    // elsewhere.
    bool Failed() const { return _failed; }

    // Records the problem and lets the caller go on. Every refusal in the reader has to pass
    // through here, since Parse decides by the flag set here whether to return a controller.
    void Fail(const std::string& path, const std::string& field, const std::string& message) {
        _errors.push_back({_file, path, field, message});
        _failed = true;
    }

    // The members of an object, refusing keys outside `known`.
    const json::Node* Object(const json::Node& node, const std::string& path, const std::string& field,
                             std::initializer_list<std::string_view> known) {
        // Null is returned only for a node of the wrong kind, and by then the failure is recorded,
        // so callers can simply skip the entry.
        if (node.kind != Kind::Object) {
            Fail(path, field, "expected an object, found " + json::Summarize(node));
            return nullptr;
        }
        // An unknown key fails the file but the object is still returned, so its known keys are
        // read too and their mistakes show up in the same run.
        for (const auto& member : node.members) {
            if (std::find(known.begin(), known.end(), member.key) == known.end())
                Fail(path, member.key, "unknown key");
        }
        return &node;
    }

    // Returns a pointer into the node's own storage, valid only while that node lives and is not
    // changed, or null when the key is absent.
    static const json::Node* Member(const json::Node& object, std::string_view key) {
        const json::Node* found = nullptr;
        for (const auto& member : object.members) {
            if (member.key == key) found = &member.value;  // the last of a doubled key wins
        }
        return found;
    }

    // An empty result means there is no usable name. With `required` set the reason has then
    // already been reported, so callers test for an empty string to avoid adding a second message
    // such as "unknown state ''".
    std::string String(const json::Node& object, const std::string& path, std::string_view key,
                       bool required) {
        const json::Node* value = Member(object, key);
        if (!value) {
            if (required) Fail(path, std::string(key), "missing");
            return {};
        }
        if (value->kind != Kind::String || value->text.empty()) {
            Fail(path, std::string(key), "expected a name, found " + json::Summarize(*value));
            return {};
        }
        return value->text;
    }

    // Gives nothing both for an absent key and for a bad value, so callers use value_or for the
    // default. The two still differ in effect: only the bad value fails the file.
    std::optional<float> Number(const json::Node& object, const std::string& path, std::string_view key) {
        const json::Node* value = Member(object, key);
        if (!value) return std::nullopt;
        double number = 0;
        // Whole numbers are a separate kind in the JSON tree, so a length written as 2 has to be
        // accepted here just like 2.0.
        if (value->kind == Kind::Integer) {
            number = static_cast<double>(value->integer);
        } else if (value->kind == Kind::Float) {
            number = value->number;
        } else {
            Fail(path, std::string(key), "expected a number, found " + json::Summarize(*value));
            return std::nullopt;
        }
        // Both ends are included: 1000000 and -1000000 pass, 1000001 is refused. The check runs on
        // the double, before the narrowing to float.
        if (!std::isfinite(number) || std::fabs(number) > 1e6) {
            Fail(path, std::string(key), json::Summarize(*value) + " is out of range");
            return std::nullopt;
        }
        return static_cast<float>(number);
    }

    // Only true and false are accepted; 0, 1 or "true" in quotes is an error. The fallback
    // returned with an error merely lets reading go on.
    bool Flag(const json::Node& object, const std::string& path, std::string_view key, bool fallback) {
        const json::Node* value = Member(object, key);
        if (!value) return fallback;
        if (value->kind != Kind::Boolean) {
            Fail(path, std::string(key), "expected true or false, found " + json::Summarize(*value));
            return fallback;
        }
        return value->boolean;
    }

    // Null stands for an absent list as well as for a value of the wrong kind. An optional list
    // can therefore be skipped on null, while Parse adds its own error for a list it can't do
    // without.
    const std::vector<json::Node>* Array(const json::Node& object, const std::string& path,
                                         std::string_view key) {
        const json::Node* value = Member(object, key);
        if (!value) return nullptr;
        if (value->kind != Kind::Array) {
            Fail(path, std::string(key), "expected a list, found " + json::Summarize(*value));
            return nullptr;
        }
        return &value->items;
    }

private:
    std::string _file;
    std::vector<ContentError>& _errors;
    // Set once and never cleared: a single problem anywhere rejects the whole controller.
    bool _failed = false;
};

// The match is exact, including case, so "float" is refused. The caller reports the error because
// it knows the path.
std::optional<AnimatorParameterType> ParameterType(const std::string& text) {
    if (text == "Float") return AnimatorParameterType::Float;
    if (text == "Bool") return AnimatorParameterType::Bool;
    if (text == "Trigger") return AnimatorParameterType::Trigger;
    return std::nullopt;
}

std::optional<AnimatorConditionMode> ConditionMode(const std::string& text) {
    if (text == "If") return AnimatorConditionMode::If;
    if (text == "IfNot") return AnimatorConditionMode::IfNot;
    if (text == "Greater") return AnimatorConditionMode::Greater;
    if (text == "Less") return AnimatorConditionMode::Less;
    return std::nullopt;
}

// Shorter clips would loop thousands of times a frame.
constexpr float kShortestClip = 0.01f;

// Controllers already read by this engine, by name.
struct ControllerCache {
    // A null pointer is a valid entry: it marks a name whose read has failed. Presence of the key,
    // not the pointer, tells whether a name was tried.
    std::map<std::string, AnimatorControllerPtr> loaded;
};

}  // namespace

// This is the 32-bit FNV-1a hash, where the xor comes before the multiplication. The unsigned
// arithmetic wraps on overflow by design, and reading the characters as unsigned char keeps bytes
// above 127 from being sign-extended. About half of the possible results are negative as an int,
// so no caller may treat a negative id as invalid.
int AnimatorStringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

// Searches in file order and returns an index into `states`, the same numbering that a
// transition's destination uses, or -1 if no state has this hash.
int AnimatorLayer::FindState(int nameHash) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].nameHash == nameHash) return static_cast<int>(i);
    }
    return -1;
}

// Returns the index into the parameter list, or -1 for an unknown id.
int AnimatorController::FindParameter(int id) const {
    auto found = _parameterById.find(id);
    return found == _parameterById.end() ? -1 : found->second;
}

// Null means at least one error was added to `errors`. A wrong kind at the top or a missing layer
// list ends the read at once; other problems only skip the entry concerned, and the verdict waits
// for the last line.
AnimatorControllerPtr AnimatorController::Parse(const json::Node& file, const std::string& name,
                                                std::vector<ContentError>& errors) {
    ControllerReader read("animators/" + name + ".json", errors);
    auto controller = std::make_shared<AnimatorController>();
    controller->_name = name;
    if (!read.Object(file, "", "", {"parameters", "layers"})) return nullptr;

    // Maps names to places in the parameter list. It is needed only during the read, to turn the
    // names in conditions into indexes; the finished controller looks parameters up by id.
    std::map<std::string, int> parameterIndex;
    if (const auto* parameters = read.Array(file, "", "parameters")) {
        for (std::size_t i = 0; i < parameters->size(); ++i) {
            std::string path = "parameters[" + std::to_string(i) + "]";
            const json::Node& node = (*parameters)[i];
            if (!read.Object(node, path, "", {"name", "type", "default"})) continue;
            AnimatorParameter parameter;
            parameter.name = read.String(node, path, "name", true);
            parameter.id = AnimatorStringToHash(parameter.name);
            auto type = ParameterType(read.String(node, path, "type", true));
            // A parameter skipped here never enters the index, so each condition that uses it will
            // report an unknown parameter as well. Fixing the type clears both messages.
            if (!type) {
                read.Fail(path, "type", "expected Float, Bool or Trigger");
                continue;
            }
            parameter.type = *type;
            if (parameter.type == AnimatorParameterType::Float) {
                parameter.defaultValue = read.Number(node, path, "default").value_or(0);
            } else {
                // Bools and triggers share the float storage of the other parameters, as 1 for
                // true and 0 for false. A trigger may therefore have a default of true.
                parameter.defaultValue = read.Flag(node, path, "default", false) ? 1.0f : 0.0f;
            }
            // String has already reported the missing name, so the entry is dropped without
            // another message.
            if (parameter.name.empty()) continue;
            // The size before the push is the index this parameter is about to take: the first
            // gets 0, the second 1.
            if (!parameterIndex.emplace(parameter.name, static_cast<int>(controller->_parameters.size()))
                     .second) {
                read.Fail(path, "name", "a second parameter named '" + parameter.name + "'");
                continue;
            }
            // Two different names can share a hash. FindParameter could then reach only one of
            // them, so the clash is refused while the file is read.
            if (!controller->_parameterById
                     .emplace(parameter.id, static_cast<int>(controller->_parameters.size()))
                     .second) {
                read.Fail(path, "name", "'" + parameter.name + "' hashes like another parameter: rename one");
                continue;
            }
            controller->_parameters.push_back(std::move(parameter));
        }
    }

    const auto* layers = read.Array(file, "", "layers");
    if (!layers || layers->empty()) {
        read.Fail("", "layers", "a controller needs at least one layer");
        return nullptr;
    }
    std::set<std::string> layerNames;
    for (std::size_t l = 0; l < layers->size(); ++l) {
        const json::Node& layerNode = (*layers)[l];
        std::string layerPath = "layers[" + std::to_string(l) + "]";
        if (!read.Object(layerNode, layerPath, "", {"name", "defaultState", "states", "anyState"})) continue;
        AnimatorLayer layer;
        layer.name = read.String(layerNode, layerPath, "name", true);
        // Once the name is known, errors point to it rather than to a position, so "layers[0]"
        // becomes the layer's own name. A repeated name fails the file, but the layer is still
        // read for further mistakes.
        if (!layer.name.empty()) {
            layerPath = layer.name;
            if (!layerNames.insert(layer.name).second)
                read.Fail(layerPath, "name", "a second layer of that name");
        }

        // States first, so that transitions can name any of them.
        const auto* states = read.Array(layerNode, layerPath, "states");
        if (!states || states->empty()) {
            read.Fail(layerPath, "states", "a layer needs at least one state");
            continue;
        }
        // Maps state names to places within this layer only, so a transition can't lead into
        // another layer and two layers may use the same state name.
        std::map<std::string, int> stateIndex;
        for (std::size_t s = 0; s < states->size(); ++s) {
            const json::Node& stateNode = (*states)[s];
            std::string statePath = layerPath + "/states[" + std::to_string(s) + "]";
            if (!read.Object(stateNode, statePath, "",
                             {"name", "length", "loop", "speed", "events", "behaviours", "transitions"}))
                continue;
            AnimatorState state;
            state.name = read.String(stateNode, statePath, "name", true);
            state.nameHash = AnimatorStringToHash(state.name);
            if (!state.name.empty()) statePath = layerPath + "/" + state.name;
            // A missing length counts as 1 second. A value of the wrong kind also falls back to 1,
            // which passes the next check and so yields one message instead of two.
            state.length = read.Number(stateNode, statePath, "length").value_or(1);
            if (state.length < kShortestClip) read.Fail(statePath, "length", "a clip lasts at least 0.01 s");
            state.loop = read.Flag(stateNode, statePath, "loop", false);
            state.speed = read.Number(stateNode, statePath, "speed").value_or(1);
            // Zero is allowed, and only negative speeds are refused.
            if (state.speed < 0) read.Fail(statePath, "speed", "a state does not play backwards");
            if (const auto* events = read.Array(stateNode, statePath, "events")) {
                for (std::size_t e = 0; e < events->size(); ++e) {
                    std::string eventPath = statePath + "/events[" + std::to_string(e) + "]";
                    if (!read.Object((*events)[e], eventPath, "", {"time", "name"})) continue;
                    AnimatorClipEvent event;
                    event.time = read.Number((*events)[e], eventPath, "time").value_or(0);
                    event.name = read.String((*events)[e], eventPath, "name", true);
                    if (event.time < 0 || event.time > 1) read.Fail(eventPath, "time", "expected 0 to 1");
                    state.events.push_back(std::move(event));
                }
                // The file may list events in any order. The stable sort keeps events with equal
                // times as written: b at 0.5, a at 0.2 and c at 0.5 become a, b, c.
                std::stable_sort(
                    state.events.begin(), state.events.end(),
                    [](const AnimatorClipEvent& a, const AnimatorClipEvent& b) { return a.time < b.time; });
            }
            // Only names are stored here, each checked against the registry. Behaviours must
            // therefore be registered before a controller that uses them is read, or the file is
            // refused.
            if (const auto* behaviours = read.Array(stateNode, statePath, "behaviours")) {
                for (const auto& behaviour : *behaviours) {
                    if (behaviour.kind != Kind::String ||
                        !StateMachineBehaviours::IsRegistered(behaviour.text)) {
                        read.Fail(statePath, "behaviours", "unknown behaviour " + json::Summarize(behaviour));
                        continue;
                    }
                    state.behaviours.push_back(behaviour.text);
                }
            }
            // The index is the state's position in the file's list. It equals its place in
            // `layer.states` unless an earlier entry was skipped, and a skipped entry has already
            // failed the file, so a finished controller has no shifted indexes.
            if (!state.name.empty() && !stateIndex.emplace(state.name, static_cast<int>(s)).second)
                read.Fail(statePath, "name", "a second state named '" + state.name + "'");
            layer.states.push_back(std::move(state));
        }

        // Shared by the states' own transitions and the layer's any-state list. It works on this
        // layer's state index through references, so it must not be kept past this pass of the
        // loop. It gives nothing when the destination can't be resolved; a bad condition is only
        // left out, so the remaining ones are still checked.
        auto readTransition = [&](const json::Node& node,
                                  const std::string& path) -> std::optional<AnimatorTransition> {
            if (!read.Object(node, path, "", {"to", "conditions", "exitTime", "fade", "canTransitionToSelf"}))
                return std::nullopt;
            AnimatorTransition transition;
            std::string to = read.String(node, path, "to", true);
            auto destination = stateIndex.find(to);
            if (destination == stateIndex.end()) {
                if (!to.empty()) read.Fail(path, "to", "unknown state '" + to + "'");
                return std::nullopt;
            }
            transition.destination = destination->second;
            // Stays an optional, since having no exit time is different from an exit time of 0 and
            // matters to the check at the end of this function.
            transition.exitTime = read.Number(node, path, "exitTime");
            transition.fadeSeconds = read.Number(node, path, "fade").value_or(0);
            if (transition.fadeSeconds < 0) read.Fail(path, "fade", "a fade lasts 0 s or more");
            transition.canTransitionToSelf = read.Flag(node, path, "canTransitionToSelf", false);
            if (const auto* conditions = read.Array(node, path, "conditions")) {
                for (std::size_t c = 0; c < conditions->size(); ++c) {
                    std::string conditionPath = path + "/conditions[" + std::to_string(c) + "]";
                    const json::Node& conditionNode = (*conditions)[c];
                    if (!read.Object(conditionNode, conditionPath, "", {"parameter", "mode", "threshold"}))
                        continue;
                    std::string parameter = read.String(conditionNode, conditionPath, "parameter", true);
                    auto index = parameterIndex.find(parameter);
                    if (index == parameterIndex.end()) {
                        if (!parameter.empty())
                            read.Fail(conditionPath, "parameter", "unknown parameter '" + parameter + "'");
                        continue;
                    }
                    auto mode = ConditionMode(read.String(conditionNode, conditionPath, "mode", true));
                    if (!mode) {
                        read.Fail(conditionPath, "mode", "expected If, IfNot, Greater or Less");
                        continue;
                    }
                    AnimatorParameterType type = controller->_parameters[index->second].type;
                    bool numeric =
                        *mode == AnimatorConditionMode::Greater || *mode == AnimatorConditionMode::Less;
                    // Greater and Less go only with Float, and If and IfNot only with the other
                    // two types. So If on a Float gives false against true and is refused, as is
                    // Greater on a Bool. A Trigger takes If alone, which the second part enforces
                    // by refusing IfNot.
                    if (numeric != (type == AnimatorParameterType::Float) ||
                        (*mode == AnimatorConditionMode::IfNot && type == AnimatorParameterType::Trigger)) {
                        read.Fail(conditionPath, "mode", "does not fit the parameter '" + parameter + "'");
                        continue;
                    }
                    transition.conditions.push_back(
                        {index->second, *mode,
                         read.Number(conditionNode, conditionPath, "threshold").value_or(0)});
                }
            }
            // An exit time alone is enough, and so is one condition. Conditions dropped above
            // don't count, so a transition whose only condition was bad can get this message too.
            if (transition.conditions.empty() && !transition.exitTime)
                read.Fail(path, "conditions", "a transition needs a condition or an exit time");
            return transition;
        };

        // The second bound matters when an entry was skipped above, which leaves `layer.states`
        // shorter than the list in the file. The pairs may then be out of step, but the file has
        // already failed and the pass only serves to find more errors.
        for (std::size_t s = 0; s < states->size() && s < layer.states.size(); ++s) {
            const AnimatorState& state = layer.states[s];
            std::string statePath = layerPath + "/" + (state.name.empty() ? std::to_string(s) : state.name);
            if (const auto* transitions = read.Array((*states)[s], statePath, "transitions")) {
                for (std::size_t t = 0; t < transitions->size(); ++t) {
                    auto transition = readTransition((*transitions)[t],
                                                     statePath + "/transitions[" + std::to_string(t) + "]");
                    // Appending keeps the file's order, which is the order of priority: the first
                    // transition that holds wins.
                    if (transition) layer.states[s].transitions.push_back(std::move(*transition));
                }
            }
        }
        if (const auto* anyState = read.Array(layerNode, layerPath, "anyState")) {
            for (std::size_t t = 0; t < anyState->size(); ++t) {
                auto transition =
                    readTransition((*anyState)[t], layerPath + "/anyState[" + std::to_string(t) + "]");
                if (transition) layer.anyState.push_back(std::move(*transition));
            }
        }
        // Required even when the layer has a single state; there is no silent choice of the first
        // one.
        std::string defaultState = read.String(layerNode, layerPath, "defaultState", true);
        auto found = stateIndex.find(defaultState);
        if (found == stateIndex.end()) {
            if (!defaultState.empty())
                read.Fail(layerPath, "defaultState", "unknown state '" + defaultState + "'");
        } else {
            layer.defaultState = found->second;
        }
        controller->_layers.push_back(std::move(layer));
    }
    // Decided only after all layers were read, so the author of the file sees the problems
    // together. A partly filled controller never leaves this function.
    if (read.Failed()) return nullptr;
    return controller;
}

// Reads the file afresh on each call and neither uses nor fills the cache. Problems go to the
// caller's list instead of the log, so content can be checked without being loaded for play.
AnimatorControllerPtr AnimatorController::Check(const std::string& name, std::vector<ContentError>& errors) {
    std::string fileName = "animators/" + name + ".json";
    // Comes before the lookup, so a name that is refused never reaches the content library.
    if (!Resources::IsSafeName(name)) {
        errors.push_back({fileName, "", "", "not a plain controller name"});
        return nullptr;
    }
    auto file = ContentLibrary::AnimatorFile(name);
    if (!file) {
        errors.push_back({fileName, "", "", "no such animator controller"});
        return nullptr;
    }
    json::Node node;
    std::string error;
    if (!ContentLibrary::ReadFile(*file, node, error)) {
        errors.push_back({fileName, "", "", error});
        return nullptr;
    }
    return Parse(node, name, errors);
}

// Returns null if the controller can't be read. Later calls with the same name get the same
// pointer, so all users share one controller, and a file changed in the meantime is not picked up
// while the entry stays.
AnimatorControllerPtr AnimatorController::Load(const std::string& name) {
    auto& cache = Engine::Current().Service<ControllerCache>().loaded;
    // Also returns a remembered null, without logging again.
    if (auto found = cache.find(name); found != cache.end()) return found->second;
    std::vector<ContentError> errors;
    AnimatorControllerPtr controller = Check(name, errors);
    for (const auto& error : errors) Log::Error("Animator: " + error.ToString());
    // A broken file is remembered too, so it is reported once and not read again every time.
    cache.emplace(name, controller);
    return controller;
}

}  // namespace engine
