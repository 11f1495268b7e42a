#pragma once
// A tuning-menu readout of the floor paint: the coverage of the red, green and blue layers and the
// total, in percent. It follows the paint camera of each level that has one, so the lines are live;
// five fingers hide the text and three show it again.
#include "debug/DebugMenuProperty.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/json/Members.h"
#include "platform/ui/Text.h"

class PaintProgress : public DebugMenuProperty {
public:
    // Set in the scene.
    engine::Ref<engine::Text> _text;

    // x red, y green, z blue, w the total.
    void ShowPaintState(engine::Vector4 state);

    void Update() override;

    static void Describe(engine::json::Members<PaintProgress>& m);

protected:
    void OnAwake() override;
    void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode) override;

private:
    engine::Subscription _coverage;
};
