#pragma once
// A step in which the player buys the story's item: a variant of the story's house part set in the
// variant panel (the purchase stories, 300 to 313), else the story's own item on the story purchase
// screen. Paid, it completes and the story counts as completed; closed without buying, it interrupts
// the story. An item the player owns already completes the step at once, so a story resumed after
// the game was left in its outro is never paid twice.
#include <memory>

#include "foundation/HousePartSetType.h"
#include "foundation/MetaStoryType.h"
#include "home/IPaidProduct.h"
#include "home/MetaStoryStep.h"

class MetaStoryShopStep : public MetaStoryStep {
public:
    // The set that the step sells through the variant panel; None for a story that is not a purchase
    // story.
    class MetaStoryPaidProduct : public IPaidProduct {
    public:
        explicit MetaStoryPaidProduct(MetaStoryType storyType);

        HousePartSetType HouseType() const override { return _houseType; }
        bool IsAnyNewProductOfSetWasPurchase() const override { return _isAnyNewProductOfSetWasPurchase; }
        void SetIsAnyNewProductOfSetWasPurchase(bool value) override {
            _isAnyNewProductOfSetWasPurchase = value;
        }

    private:
        HousePartSetType _houseType;
        bool _isAnyNewProductOfSetWasPurchase = false;
    };

    // What the story purchase screen is opened with: the step (its id is the item's economy id) and
    // the story.
    class MetaStoryShopContainer {
    public:
        MetaStoryShopContainer(MetaStoryStepData sData, MetaStoryType mType)
            : _sData(std::move(sData)), _mType(mType) {}

        const MetaStoryStepData& SData() const { return _sData; }
        MetaStoryType MType() const { return _mType; }

    private:
        MetaStoryStepData _sData;
        MetaStoryType _mType;
    };

    MetaStoryShopStep(const Data& stepData, const std::shared_ptr<MetaStory>& metaStory);

    const std::shared_ptr<MetaStoryPaidProduct>& PaidProduct() const { return _paidProduct; }
    MetaStoryType MType() const { return _mType; }
    const Data& SData() const { return StepData(); }
    HousePartSetType HousePartType() const { return _paidProduct->HouseType(); }

    void Run() override;
    bool TrySkip() override { return false; }

private:
    // The story's own item is paid, or its set has a selected variant.
    bool IsItemOwned() const;
    void OnShopAnswer(bool bought);

    std::shared_ptr<MetaStoryPaidProduct> _paidProduct;
    MetaStoryType _mType;
};
