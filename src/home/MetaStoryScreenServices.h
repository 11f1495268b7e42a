#pragma once
// How a story's dialog step opens the story dialog screen, which belongs to the screens above home
// mode. The screen installs an opener when the game starts; Instance() reads null until it does
// (tests install their own).
#include <functional>
#include <memory>

#include "foundation/MetaStoryStepData.h"

class MetaStoryScreenServices {
public:
    virtual ~MetaStoryScreenServices() = default;

    static MetaStoryScreenServices* Instance() { return _instance.get(); }
    static void SetInstance(std::shared_ptr<MetaStoryScreenServices> opener) {
        _instance = std::move(opener);
    }

    // Shows the step's lines without a transit shadow; `closed` runs once the screen has closed.
    virtual void Show(const MetaStoryStepData& stepData, std::function<void()> closed) = 0;

private:
    inline static std::shared_ptr<MetaStoryScreenServices> _instance;
};
