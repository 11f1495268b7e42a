#pragma once
// How a story's shop step opens the story purchase screen (the story's own item, sold for money),
// which belongs to the screens above home mode. The screen installs an opener when the game starts;
// Instance() reads null until it does (tests install their own).
#include <functional>
#include <memory>

#include "home/MetaStoryShopStep.h"

class MetaStoryPurchaseScreenServices {
public:
    virtual ~MetaStoryPurchaseScreenServices() = default;

    static MetaStoryPurchaseScreenServices* Instance() { return _instance.get(); }
    static void SetInstance(std::shared_ptr<MetaStoryPurchaseScreenServices> opener) {
        _instance = std::move(opener);
    }

    // Opens the screen without a transit shadow; `closed` gets whether the item was bought, once.
    virtual void Show(const MetaStoryShopStep::MetaStoryShopContainer& container,
                      std::function<void(bool productWasPurchased)> closed) = 0;

private:
    inline static std::shared_ptr<MetaStoryPurchaseScreenServices> _instance;
};
