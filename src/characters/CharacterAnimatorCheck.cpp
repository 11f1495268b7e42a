/*
 * Reads the animator controllers and gathers what is wrong with them in one list, so that a single
 * run reports as much as it can. Characters are checked for parameters, the cat for states, both
 * looked up by the hash of the name. Where a controller cannot be had, its further checks are
 * skipped and the run goes on with the next one.
 */
#include "characters/CharacterAnimatorCheck.h"

#include <algorithm>
#include <string>

#include "level/BaseCharacterFullBodyAnimationType.h"
#include "level/BaseCharacterReactionAnimationType.h"
#include "level/BaseCharacterTopAnimationType.h"
#include "platform/animation/AnimatorController.h"
#include "platform/content/ContentLibrary.h"

namespace {

using engine::AnimatorController;
using engine::AnimatorControllerPtr;
using engine::AnimatorParameterType;
using engine::ContentError;

constexpr std::string_view kCatStates[] = {"Sit_Start",   "Sit_Clean_01", "Sit_Clean_02", "Sit_End",
                                           "Lying_Start", "Lying_Idle",   "Lying_Clean",  "Lying_End",
                                           "Sleep_Start", "Sleep_Idle",   "Sleep_End",    "Walk"};

// Adds at most one error per name. If SpeedX is missing, the error reads "no float 'SpeedX'"; if
// it exists as a trigger, it reads "'SpeedX' must be a float".
void RequireParameter(const AnimatorController& controller, std::string_view name, AnimatorParameterType type,
                      std::vector<ContentError>& errors) {
    int index = controller.FindParameter(engine::AnimatorStringToHash(name));
    // Indexed by the value of the parameter type, so the order here must follow that of
    // AnimatorParameterType.
    const char* kinds[] = {"float", "bool", "trigger"};
    std::string file = "animators/" + controller.name() + ".json";
    if (index < 0) {
        errors.push_back(
            {file, "", "parameters",
             "no " + std::string(kinds[static_cast<int>(type)]) + " '" + std::string(name) + "'"});
    } else if (controller.parameters()[static_cast<std::size_t>(index)].type != type) {
        errors.push_back({file, "", "parameters",
                          "'" + std::string(name) + "' must be a " + kinds[static_cast<int>(type)]});
    }
}

void CheckCharacter(const std::string& name, bool girl, std::vector<ContentError>& errors) {
    AnimatorControllerPtr controller = AnimatorController::Check(name, errors);
    if (!controller) return;
    for (std::string_view blend : {"SpeedD", "SpeedX", "SpeedY"})
        RequireParameter(*controller, blend, AnimatorParameterType::Float, errors);
    // The generic parameter lets one lambda take all three trigger tables, even where their array
    // types differ.
    auto triggers = [&](const auto& names) {
        for (std::string_view trigger : names)
            RequireParameter(*controller, trigger, AnimatorParameterType::Trigger, errors);
    };
    triggers(kBaseCharacterFullBodyAnimationTypeTriggers);
    triggers(kBaseCharacterTopAnimationTypeTriggers);
    triggers(kBaseCharacterReactionAnimationTypeTriggers);
    // The two walk bools are asked of the girl alone; the other characters pass without them.
    if (girl) {
        for (std::string_view walk : {"Girl_Walk_01", "Girl_Walk_02"})
            RequireParameter(*controller, walk, AnimatorParameterType::Bool, errors);
    }
}

void CheckCat(std::vector<ContentError>& errors) {
    AnimatorControllerPtr controller = AnimatorController::Check("Cat", errors);
    if (!controller) return;
    // Only the first layer is searched, so a state that sits in another layer is reported as
    // missing. front() needs the controller to have at least one layer.
    const auto& layer = controller->layers().front();
    for (std::string_view state : kCatStates) {
        if (layer.FindState(engine::AnimatorStringToHash(state)) < 0)
            errors.push_back(
                {"animators/Cat.json", layer.name, "states", "no state '" + std::string(state) + "'"});
    }
}

}  // namespace

std::vector<ContentError> CheckCharacterAnimators() {
    std::vector<ContentError> errors;
    CheckCharacter("Hero", false, errors);
    CheckCharacter("NPC", false, errors);
    CheckCharacter("Girl", true, errors);
    CheckCat(errors);
    // Every other controller must read too.
    for (const std::string& name : engine::ContentLibrary::AnimatorNames()) {
        // These four were read above; reading them again would report their errors twice.
        if (name != "Hero" && name != "NPC" && name != "Girl" && name != "Cat")
            AnimatorController::Check(name, errors);
    }
    return errors;
}
