#pragma once
// Holds the scene's main light, so that whoever renders with a light of its own (the interface's item
// camera) can switch it off meanwhile. One per scene, found on first use.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/render/Light.h"

class GameLight : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Ref<engine::Light> _light;

    // The cached game light while it lives; otherwise the one found in the loaded scenes, or null.
    static GameLight* Instance();

    engine::Light* Light() const { return _light.get(); }

    static void Describe(engine::json::Members<GameLight>& m);
    static std::vector<std::string> RequiredReferences() { return {"_light"}; }

private:
    inline static engine::Ref<GameLight> _instance;
};
