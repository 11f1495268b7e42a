#include "characters/CatActions.h"

engine::Routine CatActions::MoveCat(ScenariosManager*, const IWayPoints&, float, bool) {
    co_return;
}
engine::Routine CatActions::MoveCat(ScenariosManager*, const engine::Transform*, float, bool) {
    co_return;
}
void CatActions::SetCatPosition(ScenariosManager*, engine::Vector3) {}
void CatActions::SetCatPosition(ScenariosManager*, const engine::Transform*) {}
engine::Routine CatActions::RotateCat(ScenariosManager*, engine::Vector3) {
    co_return;
}
engine::Routine CatActions::RotateCat(ScenariosManager*, engine::Quaternion) {
    co_return;
}
void CatActions::SetCatRotation(ScenariosManager*, engine::Vector3) {}
void CatActions::SetCatRotation(ScenariosManager*, engine::Quaternion) {}
