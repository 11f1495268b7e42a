#pragma once
// The police zone of a cleaning day: while bystanders of its colour stand inside it, the hero may not
// walk in without the mop nor put anything down there. Each time it tries, the hero raises its hands,
// the cops turn to the zone and scold, and the stick locks for 2 s; then the hero is handed the mop.
#include <string>
#include <vector>

#include "foundation/ObjectColor.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"

class IColoredObject;
class NPCServices;
class PortableObject;
class PortableObjectReciever;

class MopDropTrigger : public engine::Behaviour {
public:
    // How long a warning stops the hero.
    static constexpr float kWarningTime = 2;

    MopDropTrigger() = default;
    // A copy (from a template) has the authored fields and no cops inside yet.
    MopDropTrigger(const MopDropTrigger& other)
        : Behaviour(other),
          _color(other._color),
          _playerCharacter(other._playerCharacter),
          _mop(other._mop) {}

    // Set in the scene: the colour of the cops, the hero and the mop it is handed.
    ::ObjectColor _color = ::ObjectColor::None;
    engine::Ref<PortableObjectReciever> _playerCharacter;
    engine::Ref<PortableObject> _mop;

    // Stops the hero and hands it the mop, when cops are inside.
    void WarningAction();
    // An object carried in the cleaning pose.
    static bool IsMop(const PortableObject* portableObject);
    bool IsValid(const IColoredObject* object) const;

    // The cops inside, in order of entry.
    const std::vector<engine::Ref<NPCServices>>& Cops() const { return _cops; }

    void Awake() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    static void Describe(engine::json::Members<MopDropTrigger>& m);
    static std::vector<std::string> RequiredReferences() { return {"_playerCharacter", "_mop"}; }

private:
    // The cop whose colour marker is on this collider, null when it is no cop of the zone's colour.
    NPCServices* CopOf(engine::Collider* other) const;
    void HandOverMop();

    std::vector<engine::Ref<NPCServices>> _cops;
    engine::Subscription _objectDroped;
};
