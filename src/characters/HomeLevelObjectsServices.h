#pragma once
// What the home's characters use of the home scene's registry of objects, which lives in home mode
// above them and derives from this class. Current() finds it on first use and reads null outside
// home.
#include "platform/Engine.h"
#include "platform/Ref.h"

class CatController;
class Door;

namespace Home::Navigation {
class NavigationController;
}

class HomeLevelObjectsServices {
public:
    virtual ~HomeLevelObjectsServices() = default;

    // The cached registry, else the first one found in the loaded scenes; null when there is none.
    static HomeLevelObjectsServices* Current() { return engine::CachedInstance(_current); }

    // Each null when the scene leaves it unset.
    virtual Home::Navigation::NavigationController* NavigationController() const = 0;
    virtual Door* EntranceDoor() const = 0;
    // The cat of the house part that shows it now.
    virtual CatController* Cat() const = 0;

private:
    inline static engine::Ref<HomeLevelObjectsServices> _current;
};
