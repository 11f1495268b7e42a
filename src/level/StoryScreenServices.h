#pragma once
// How the level session opens the intro story's dialog before a level, a screen of the interface above
// it. The interface installs an opener when the game starts; Instance() reads null until it does.
#include <functional>
#include <memory>

#include "foundation/GameSettings.h"

class StoryScreenServices {
public:
    virtual ~StoryScreenServices() = default;

    static StoryScreenServices* Instance() { return _instance.get(); }
    static void SetInstance(std::shared_ptr<StoryScreenServices> opener) { _instance = std::move(opener); }

    // Shows the dialog's lines without a transit shadow; `closed` runs after the last one.
    virtual void Show(GameSettings::StoryDialog dialog, std::function<void()> closed) = 0;

private:
    inline static std::shared_ptr<StoryScreenServices> _instance;
};
