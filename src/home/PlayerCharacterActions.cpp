#include "home/PlayerCharacterActions.h"

engine::Routine PlayerCharacterActions::MovePlayerCharacter(ScenariosManager*, engine::Vector3, float, bool) {
    co_return;
}
engine::Routine PlayerCharacterActions::MovePlayerCharacter(ScenariosManager*, const engine::Transform*,
                                                            float, bool) {
    co_return;
}
engine::Routine PlayerCharacterActions::MovePlayerCharacter(ScenariosManager*, const IWayPoints&, float,
                                                            bool) {
    co_return;
}
void PlayerCharacterActions::SetPlayerCharacterPosition(ScenariosManager*, engine::Vector3) {}
void PlayerCharacterActions::SetPlayerCharacterPosition(ScenariosManager*, const engine::Transform*) {}
engine::Routine PlayerCharacterActions::RotatePlayerCharacter(ScenariosManager*, engine::Vector3) {
    co_return;
}
engine::Routine PlayerCharacterActions::RotatePlayerCharacter(ScenariosManager*, engine::Quaternion) {
    co_return;
}
void PlayerCharacterActions::SetPlayerCharacterRotation(ScenariosManager*, engine::Vector3) {}
void PlayerCharacterActions::SetPlayerCharacterRotation(ScenariosManager*, engine::Quaternion) {}
void PlayerCharacterActions::SetPlayerCharacterPhysicsActive(ScenariosManager*, bool) {}
void PlayerCharacterActions::SetPlayerCharacterAnimation(ScenariosManager*,
                                                         BaseCharacter::FullBodyAnimationType) {}
