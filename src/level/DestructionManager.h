#pragma once
// Turns broken wall pieces into the wall-breaking sound and one reaction of the bystanders: pieces
// breaking in the same frame give one sound and one reaction. The level scene's single instance;
// bystanders register with it.
#include "level/NPCReactionController.h"
#include "platform/Ref.h"

class DestructionManager : public NPCReactionController {
public:
    // The cached manager while it lives; otherwise the first found in the loaded scenes, or null.
    static DestructionManager* Instance();

    // A wall piece broke.
    void Destructed();

    void Update() override;

private:
    inline static engine::Ref<DestructionManager> _instance;
};
