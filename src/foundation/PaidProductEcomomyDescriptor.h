#pragma once
// The price of a house product variant (or of a story's item), by id.
#include "foundation/CurrencyType.h"
#include "foundation/MetaStoryType.h"
#include "foundation/PaidProductDescriptor.h"
#include "platform/json/ValueTraits.h"

class PaidProductEcomomyDescriptor : public BaseDescriptor {
public:
    int Price() const { return _price; }
    void SetPrice(int value) { _price = value; }
    bool CanBeForAds() const { return _canBeForAds; }
    // One watched advertisement (Ads) when the entry may be paid so and the remote game configuration's
    // IsThirdHomeItemForAds (passed in) is on; the authored currency otherwise.
    ::CurrencyType CurrencyType(bool thirdHomeItemForAds) const {
        return _canBeForAds && thirdHomeItemForAds ? ::CurrencyType::Ads : _currencyType;
    }

    bool operator==(const PaidProductEcomomyDescriptor&) const = default;

    static void Describe(engine::json::Members<PaidProductEcomomyDescriptor>& m) {
        m.Inherit<BaseDescriptor>()
            .Field("_price", &PaidProductEcomomyDescriptor::_price)
            .Field("_currencyType", &PaidProductEcomomyDescriptor::_currencyType)
            .Field("_canBeForAds", &PaidProductEcomomyDescriptor::_canBeForAds);
    }

private:
    int _price = 0;
    ::CurrencyType _currencyType = ::CurrencyType::Bucks;
    bool _canBeForAds = false;
};

// An economy entry tied to a story; kept for older assets, no list holds one.
class ConsumableMetaEcomomyDescriptor : public PaidProductEcomomyDescriptor {
public:
    MetaStoryType MetaType() const { return _metaType; }

    bool operator==(const ConsumableMetaEcomomyDescriptor&) const = default;

    static void Describe(engine::json::Members<ConsumableMetaEcomomyDescriptor>& m) {
        m.Inherit<PaidProductEcomomyDescriptor>().Field("_metaType",
                                                        &ConsumableMetaEcomomyDescriptor::_metaType);
    }

private:
    MetaStoryType _metaType = MetaStoryType::None;
};
