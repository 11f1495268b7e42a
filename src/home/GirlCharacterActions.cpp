#include "home/GirlCharacterActions.h"

engine::Routine GirlCharacterActions::MoveGirlCharacter(ScenariosManager*, engine::Vector3, float, bool) {
    co_return;
}
engine::Routine GirlCharacterActions::MoveGirlCharacter(ScenariosManager*, const engine::Transform*, float,
                                                        bool) {
    co_return;
}
engine::Routine GirlCharacterActions::MoveGirlCharacter(ScenariosManager*, const IWayPoints&, float, bool) {
    co_return;
}
void GirlCharacterActions::SetGirlCharacterPosition(ScenariosManager*, engine::Vector3) {}
void GirlCharacterActions::SetGirlCharacterPosition(ScenariosManager*, const engine::Transform*) {}
engine::Routine GirlCharacterActions::RotateGirlCharacter(ScenariosManager*, engine::Vector3) {
    co_return;
}
engine::Routine GirlCharacterActions::RotateGirlCharacter(ScenariosManager*, engine::Quaternion) {
    co_return;
}
void GirlCharacterActions::SetGirlCharacterRotation(ScenariosManager*, engine::Vector3) {}
void GirlCharacterActions::SetGirlCharacterRotation(ScenariosManager*, engine::Quaternion) {}
void GirlCharacterActions::SetGirlCharacterPhysicsActive(ScenariosManager*, bool) {}
