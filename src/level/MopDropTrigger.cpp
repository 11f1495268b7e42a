#include "level/MopDropTrigger.h"

#include <algorithm>

#include "level/IColoredObject.h"
#include "level/JoystickServices.h"
#include "level/NPCServices.h"
#include "level/PlayerCharacterServices.h"
#include "level/PortableObject.h"
#include "level/PortableObjectReciever.h"
#include "platform/GameObject.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/ValueTraits.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"

HOUSEDAYS_COMPONENT(MopDropTrigger);

void MopDropTrigger::Describe(engine::json::Members<MopDropTrigger>& m) {
    m.Field("_color", &MopDropTrigger::_color)
        .Field("_playerCharacter", &MopDropTrigger::_playerCharacter)
        .Field("_mop", &MopDropTrigger::_mop);
}

bool MopDropTrigger::IsMop(const PortableObject* portableObject) {
    return portableObject && portableObject->TopAnimationType() == BaseCharacterTopAnimationType::Cleaning;
}

bool MopDropTrigger::IsValid(const IColoredObject* object) const {
    return object && object->ObjectColor() == _color;
}

void MopDropTrigger::Awake() {
    // Whatever the hero puts down while the cops watch earns a warning, the mop included.
    if (_playerCharacter)
        _objectDroped =
            _playerCharacter->ObjectDroped.Subscribe([this](PortableObject*) { WarningAction(); });
}

NPCServices* MopDropTrigger::CopOf(engine::Collider* other) const {
    if (!IsValid(other->GetComponent<IColoredObject>())) return nullptr;
    return other->GetComponentInParent<NPCServices>();
}

void MopDropTrigger::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    NPCServices* cop = CopOf(other);
    if (cop && std::find(_cops.begin(), _cops.end(), cop) == _cops.end()) _cops.emplace_back(cop);
    PortableObject* held = _playerCharacter ? _playerCharacter->TakenObject() : nullptr;
    if (!IsMop(held)) WarningAction();
}

void MopDropTrigger::OnTriggerExit(engine::Collider* other) {
    if (!other) return;
    if (NPCServices* cop = CopOf(other)) std::erase(_cops, engine::Ref<NPCServices>(cop));
}

void MopDropTrigger::WarningAction() {
    // A cop destroyed inside raised no exit, and is not watching any more.
    std::erase_if(_cops, [](const engine::Ref<NPCServices>& cop) { return !cop; });
    if (_cops.empty()) return;
    if (auto* hero = dynamic_cast<PlayerCharacterServices*>(_playerCharacter.get()))
        hero->SetTopAnimation(BaseCharacterTopAnimationType::Hands_Up);
    engine::Vector3 look = transform()->position();
    look.y = 0;
    for (const engine::Ref<NPCServices>& cop : _cops) {
        if (auto* body = dynamic_cast<engine::Component*>(cop.get())) body->transform()->LookAt(look);
        cop->SetReactionAnimation(BaseCharacterReactionAnimationType::Reaction_Angry_Cop);
    }
    if (JoystickServices* stick = JoystickServices::Instance()) stick->SetLockMotion(true);
    // Tagged with the zone, so that a level left during a warning takes the warning with it: nothing
    // runs on its objects afterwards, and the next hero unlocks the stick when it takes it over.
    engine::Tweens::NewSequence()
        .AppendInterval(kWarningTime)
        .AppendCallback([this] { HandOverMop(); })
        .SetTarget(this);
}

void MopDropTrigger::HandOverMop() {
    JoystickServices* stick = JoystickServices::Instance();
    if (stick) stick->SetLockMotion(false);
    if (_playerCharacter && _mop) _playerCharacter->TakePortableObject(_mop.get());
    if (stick) stick->PlayerTakeObject();
}
