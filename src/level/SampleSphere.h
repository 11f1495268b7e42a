#pragma once
// Shows the paint under itself: every frame its material takes the colour the paint camera last read
// back there. A debugging aid for floors.
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/render/Renderer.h"

class SampleSphere : public engine::Behaviour {
public:
    void Awake() override;
    void Update() override;

    static void Describe(engine::json::Members<SampleSphere>&) {}

private:
    engine::Ref<engine::Renderer> _renderer;
};
