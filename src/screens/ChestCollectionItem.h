#pragma once
// The small chest over a look-shop cell whose look was won but not yet bought. While shown it idles;
// once the look is bought it opens without its jump, bursts its poof effect, and when it stands open
// it hides itself and runs the cell's callback, then raises ChestUnlocking.
#include <functional>

#include "level/Vfx.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "screens/Chest.h"

class ChestCollectionItem : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Ref<Chest> _chest;
    engine::Ref<Vfx> _poofVfx;

    engine::Event<ChestCollectionItem*> ChestUnlocking;

    // Replaces a callback still pending from an earlier opening.
    void OpenChest(std::function<void()> callback);

    void OnEnable() override;

    static void Describe(engine::json::Members<ChestCollectionItem>& m);

private:
    void OnChestOpened();

    std::function<void()> _callback;
};
