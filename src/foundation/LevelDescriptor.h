#pragma once
// One level of the play order: the scene it plays.
#include <string>

#include "platform/json/ValueTraits.h"

class LevelDescriptor {
public:
    const std::string& Scene() const { return _scene; }
    // The 1-based position of the first level of the settings that plays this scene; 0 when the
    // settings list no level with it.
    int Level() const;

    bool operator==(const LevelDescriptor&) const = default;

    static void Describe(engine::json::Members<LevelDescriptor>& m) {
        m.Field("_scene", &LevelDescriptor::_scene);
    }

private:
    std::string _scene;
};
