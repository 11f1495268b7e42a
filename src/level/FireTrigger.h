#pragma once
// The goal of a fire level: put out every fire of its list. It follows its fires for the whole level:
// the HUD shows the burning ones as a share of the most seen burning at once, the fire sound plays while
// any burns, and the level completes 1 s after the first moment none burns. A fire lit again after that
// counts and sounds again; the level stays won.
#include <vector>

#include "level/Fire.h"
#include "level/QuestTrigger.h"
#include "platform/Event.h"
#include "platform/Ref.h"

namespace engine {
class ContentCheckReport;
}  // namespace engine

class FireTrigger : public QuestTrigger {
public:
    // A copy (from a template) has the authored list and has seen nothing yet.
    FireTrigger() = default;
    FireTrigger(const FireTrigger& other) : QuestTrigger(other), _flames(other._flames) {}

    // Set in the scene: the fires watched. An entry whose fire is gone is passed over.
    std::vector<engine::Ref<Fire>> _flames;

    // The level's goal while it lives, else the first found in the loaded scenes (none without fire).
    static FireTrigger* Instance();

    const std::vector<engine::Ref<Fire>>& Flames() const { return _flames; }
    // The most fires seen burning at once (at least 1).
    int ObjectsTotalCount() const { return _activated; }
    int ObjectsOnFireCount() const { return _objectsOnFireCount; }

    // Raised whenever a watched fire reports that it burns, its first report included.
    engine::Event<Fire*> FireAdded;

    void Awake() override;
    void OnDestroy() override;

    static void Describe(engine::json::Members<FireTrigger>& m);
    // A listed fire that is missing is an authoring mistake.
    static void CheckPlacement(const FireTrigger& goal, engine::ContentCheckReport& report);

private:
    void OnFireStateChanged(Fire* fire, bool burning);
    void PushProgress(int burning, bool finishing);

    bool _completed = false;
    int _activated = 1;
    int _objectsOnFireCount = 0;
    std::vector<engine::Subscription> _fireSubscriptions;
    static engine::Ref<FireTrigger> _instance;
};
