#pragma once
// The purchasable variants of the house part sets: id, icon and set. Prices live apart, in the
// economy entries with the same id, so that the remote override can change them.
#include <string>

#include "foundation/CurrencyType.h"
#include "foundation/HousePartSetType.h"
#include "platform/json/ValueTraits.h"

class PaidProductEcomomyDescriptor;

class BaseDescriptor {
public:
    const std::string& Id() const { return _id; }

    bool operator==(const BaseDescriptor&) const = default;

    static void Describe(engine::json::Members<BaseDescriptor>& m) { m.Field("_id", &BaseDescriptor::_id); }

private:
    std::string _id;
};

class PaidProductDescriptor : public BaseDescriptor {
public:
    // Sprite resource name.
    const std::string& Icon() const { return _icon; }
    HousePartSetType SetType() const { return _setType; }

    // The first economy entry of the settings with this id; null (logged once per id) when none.
    const PaidProductEcomomyDescriptor* GetPaidProductEcomomyDescriptor() const;
    // A variant without an economy entry is not for sale: price 0 and currency None.
    int Price() const;
    // `thirdHomeItemForAds` is the remote game configuration's IsThirdHomeItemForAds.
    ::CurrencyType CurrencyType(bool thirdHomeItemForAds) const;

    bool operator==(const PaidProductDescriptor&) const = default;

    static void Describe(engine::json::Members<PaidProductDescriptor>& m) {
        m.Inherit<BaseDescriptor>()
            .Field("_icon", &PaidProductDescriptor::_icon)
            .Field("_setType", &PaidProductDescriptor::_setType);
    }

private:
    std::string _icon;
    HousePartSetType _setType = HousePartSetType::None;
};
