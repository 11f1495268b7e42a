#pragma once
// On the camera of a small interface scene: the game's main light is switched off while this camera
// renders, so the scene is lit by its own lights only, and given back the state it had before (a
// light that was already off stays off). The game light is read once, when the camera is made, and
// held weakly: a light destroyed meanwhile is skipped.
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/render/CameraHooks.h"
#include "platform/render/Light.h"

class UI3DCamera : public engine::Behaviour, public engine::CameraHooks {
public:
    void Awake() override;
    void OnPreRender() override;
    void OnPostRender() override;

    const std::vector<engine::Ref<engine::Light>>& lights() const { return _lights; }

    static void Describe(engine::json::Members<UI3DCamera>&) {}

private:
    std::vector<engine::Ref<engine::Light>> _lights;
    // The lights switched off for this render, with whether each was on before.
    std::vector<std::pair<engine::Ref<engine::Light>, bool>> _switchedOff;
};
