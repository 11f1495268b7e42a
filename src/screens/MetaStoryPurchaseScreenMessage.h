#pragma once
// Marks the dialog body of the story purchase screen in its scene; it has no behaviour of its own.
#include "platform/Component.h"
#include "platform/json/Members.h"

class MetaStoryPurchaseScreenMessage : public engine::Behaviour {
public:
    static void Describe(engine::json::Members<MetaStoryPurchaseScreenMessage>&) {}
};
