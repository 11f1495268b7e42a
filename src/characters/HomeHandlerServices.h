#pragma once
// What the home's characters use of the home scene's handler, which lives in home mode above them
// and derives from this class: the characters it has made and the house rooms model. Instance()
// finds it on first use and reads null outside home.
#include <vector>

#include "characters/HouseRoomsHandlerServices.h"
#include "platform/Engine.h"
#include "platform/Ref.h"

class BaseCharacter;

class HomeHandlerServices {
public:
    virtual ~HomeHandlerServices() = default;

    // The cached handler, else the first one found in the loaded scenes; null when there is none.
    static HomeHandlerServices* Instance() { return engine::CachedInstance(_instance); }

    // The characters of the home scene, in the order the handler keeps them.
    virtual std::vector<BaseCharacter*> Characters() const = 0;
    // Made on first use and kept by the handler.
    virtual HouseRoomsHandlerServices& HouseRoomsHandler() = 0;

private:
    inline static engine::Ref<HomeHandlerServices> _instance;
};
