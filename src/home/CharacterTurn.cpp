/*
 * Hands the character's transform, or null without a character, to the object turn at the shared
 * rate. At 300 degrees a second a half turn takes 180 / 300 = 0.6 s.
 */
#include "home/CharacterTurn.h"

#include "home/TransformActions.h"
#include "platform/Component.h"

engine::Routine CharacterTurn::Turn(ScenariosManager* runner, engine::Component* character,
                                    engine::Quaternion rotation) {
    // The object turn ends at once without an object.
    return TransformActions::RotateObject(runner, character ? character->transform() : nullptr, rotation,
                                          DegreesPerSecond);
}

engine::Routine CharacterTurn::Turn(ScenariosManager* runner, engine::Component* character,
                                    engine::Vector3 direction) {
    // The direction goes on as it is; RotateObject has a form for it too.
    return TransformActions::RotateObject(runner, character ? character->transform() : nullptr, direction,
                                          DegreesPerSecond);
}
