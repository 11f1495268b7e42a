#pragma once
// A hat or a suit from the look catalogue: given, it is owned, worn and saved.
#include <memory>
#include <string>
#include <string_view>

#include "foundation/LookType.h"
#include "screens/IReward.h"

class ClothReward : public IReward {
public:
    // Takes the kind and the id as they are, without a look-up.
    ClothReward(LookType clothType, std::string clothId);
    // The catalogue's look with that id (hats first); null, logged, for an id found in neither list.
    static std::unique_ptr<ClothReward> FromId(std::string_view clothId);

    LookType ClothType() const { return _clothType; }

    ::RewardType RewardType() const override { return ::RewardType::Clothes; }
    std::string ID() const override { return _id; }
    std::string Text() const override { return {}; }
    // "cloth_Hats_<id>" or "cloth_Suits_<id>".
    std::string Signature() const override { return _signature; }
    void Give(engine::Transform* rewardSource, const std::string& rewardPlacement,
              std::optional<engine::ZeloKitItemSource> itemSource = std::nullopt) override;

private:
    LookType _clothType;
    std::string _id;
    std::string _signature;
};
