/*
 * Makes a piece of clothing into a reward. FromId finds the kind that belongs to an id, and Give
 * records the item as paid and puts it on if it is a suit or a hat.
 */
#include "screens/ClothReward.h"

#include "foundation/GameSettings.h"
#include "foundation/GameStatistics.h"
#include "platform/Log.h"
#include "platform/json/EnumNames.h"

namespace {
// The kind as the signature spells it: its name, or its number for a kind without one.
std::string TypeName(LookType type) {
    if (auto name = engine::json::EnumToName(type)) return std::string(*name);
    return std::to_string(static_cast<int>(type));
}
}  // namespace

// The signature reads _id because clothId has been moved from; this needs _id declared before
// _signature in the class. A kind without a name, numbered 7, with the id "cap" gives
// "cloth_7_cap".
ClothReward::ClothReward(LookType clothType, std::string clothId)
    : _clothType(clothType),
      _id(std::move(clothId)),
      _signature("cloth_" + TypeName(clothType) + "_" + _id) {}

std::unique_ptr<ClothReward> ClothReward::FromId(std::string_view clothId) {
    auto [type, item] = GameSettings::Instance().CharacterClothesSettingsList().GetItemSettings(clothId);
    // An unknown id is logged and gives null, so callers must check the result.
    if (!item) {
        engine::Log::Error("Missing cloth with id '" + std::string(clothId) + "'");
        return nullptr;
    }
    return std::make_unique<ClothReward>(type, std::string(clothId));
}

void ClothReward::Give(engine::Transform* /*rewardSource*/, const std::string& /*rewardPlacement*/,
                       std::optional<engine::ZeloKitItemSource> itemSource) {
    auto& statistics = GameStatistics::Instance();
    statistics.ProductWasPaid(_id, "cloth", itemSource, false);
    if (_clothType == LookType::Suits) statistics.SetCurrentLookSuit(_id);
    if (_clothType == LookType::Hats) statistics.SetCurrentLookHat(_id);
    // Saved last, so that the purchase and the changed look are stored together.
    statistics.Save();
}
