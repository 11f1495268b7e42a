/*
 * Walks and turns the hero and the girl to their marks, unlocks the member's room through the home
 * handler, and shows a dialog of two lines, the girl's first. Each stage is waited for before the
 * next begins, and the scene reference is tested in between, since the scene may have gone
 * meanwhile.
 */
#include "home/scenarios/RoomUnlockScenario.h"

#include "home/DialogActionExtensions.h"
#include "home/HomeHandler.h"
#include "home/ScenariosManager.h"
#include "home/scenarios/CastToMarks.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

engine::Routine RoomUnlockScenario::Run() {
    return Play(this);
}

engine::Routine RoomUnlockScenario::Play(engine::Ref<RoomUnlockScenario> self) {
    const std::string name = self->gameObject()->name();
    co_yield CastToMarks::Walk(self->ScenariosManager(), self->_heroMoveTargetPoint,
                               self->_girlMoveTargetPoint, name);
    if (!self) co_return;
    co_yield CastToMarks::Turn(self->ScenariosManager(), self->_heroMoveTargetPoint,
                               self->_girlMoveTargetPoint, name);
    if (!self) co_return;
    // Without a home handler the room is not unlocked here, but the scene still goes on to its
    // lines.
    if (HomeHandler* home = HomeHandler::Instance())
        co_yield home->HouseRoomsHandler().UnlockRoom(self->_room, self->ScenariosManager());
    else
        engine::Log::Warning(name + ": no home handler to unlock the room with.");
    if (!self) co_return;
    std::vector<MetaDialogMessage> lines{
        MetaDialogMessage::CreateDialogMessage(CharacterType::Girl, self->_girlLine),
        MetaDialogMessage::CreateDialogMessage(CharacterType::Hero, self->_heroLine)};
    co_yield DialogActionExtensions::ShowDialog(self->ScenariosManager(), std::move(lines));
}
