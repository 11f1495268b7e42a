#pragma once
// A tuning row whose value lives on or beside the hero: the row is shown while a hero is loaded.
#include "characters/PlayerCharacter.h"
#include "debug/TypedDebugMenuProperty.h"
#include "platform/Engine.h"

class HeroDebugMenuProperty : public TypedDebugMenuProperty<PlayerCharacter, float> {
public:
    static void Describe(engine::json::Members<HeroDebugMenuProperty>& m) {
        m.Inherit<TypedDebugMenuProperty<PlayerCharacter, float>>();
    }

protected:
    // The cached hero while it lives, else the one found in the loaded scenes.
    PlayerCharacter* Instance() override { return engine::CachedInstance(_instance); }

private:
    engine::Ref<PlayerCharacter> _instance;
};
