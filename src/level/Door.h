#pragma once
// A doorway that opens by itself: a trigger volume around it counts the agents inside (characters by
// their tags, carried props by the layer of their body) and tells its controller to open away from
// whoever came last, or to close once nobody is left. Locked, it stays shut; with auto-close off, an
// open door stays open.
#include <string>
#include <vector>

#include "level/DoorController.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"

class Door : public engine::Behaviour {
public:
    // Set by the scene.
    std::vector<std::string> _tags;
    engine::Ref<DoorController> _doorController;
    bool _locked = false;
    bool _autoClose = true;

    // The setters re-evaluate the door at once, also when the value stays.
    bool Locked() const { return _locked; }
    void SetLocked(bool locked);
    bool AutoClose() const { return _autoClose; }
    void SetAutoClose(bool autoClose);

    // Whether the door was last told to open.
    bool Opened() const { return _opened; }
    // Agents inside now.
    int Obstacles() const { return static_cast<int>(_agents.size()); }
    // +1 or -1: the side the last collider to enter came from.
    float Direction() const { return _direction; }

    bool IsAgentValid(const engine::Collider* collider) const;

    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    static void Describe(engine::json::Members<Door>& m);
    static std::vector<std::string> RequiredReferences();

private:
    // Drops the agents that left without an exit: destroyed, deactivated or with their collider
    // switched off. Answers whether any went.
    bool DropGoneAgents();
    void UpdateState();

    // The agents' colliders inside the trigger.
    std::vector<engine::Ref<engine::Collider>> _agents;
    bool _opened = false;
    float _direction = 1;
};
