#pragma once
// How the level session opens the home screen, which belongs to the screens above it. A screen exists
// only while it is open, so the screens install an opener when the game starts; Instance() reads null
// until they do (tests install their own).
#include <functional>
#include <memory>

class HomeScreenServices {
public:
    virtual ~HomeScreenServices() = default;

    static HomeScreenServices* Instance() { return _instance.get(); }
    static void SetInstance(std::shared_ptr<HomeScreenServices> opener) { _instance = std::move(opener); }

    // Opens the home screen, behind the transit shadow when asked. `transitCallback` runs when the
    // screen starts to load (once the shadow covers the view); `closed` when the player has left home.
    virtual void Show(std::function<void()> closed, bool showTransitShadow,
                      std::function<void()> transitCallback) = 0;

private:
    inline static std::shared_ptr<HomeScreenServices> _instance;
};
