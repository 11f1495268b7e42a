/*
 * Checks the numbers and JSON names of the game's enums, and the link from story types to house
 * part sets. Numbers are compared with literals, so adding or moving an enumerator that shifts a
 * later one makes a test fail. Names are tried in both directions, including old names that can
 * still be read. The last test joins the two sides: it looks up a set by story number, then
 * compares the names of both.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "foundation/CharacterType.h"
#include "foundation/CurrencyType.h"
#include "foundation/HousePartSetType.h"
#include "foundation/LookType.h"
#include "foundation/MetaStoryStepType.h"
#include "foundation/MetaStoryType.h"
#include "foundation/MetaStoryTypeConverter.h"
#include "foundation/ResourceType.h"
#include "foundation/RewardType.h"
#include "foundation/RoomType.h"
#include "platform/json/Json.h"

namespace {

using engine::json::EnumFromName;
using engine::json::EnumToName;

// The cast allows comparison with a plain literal and makes a failure print the number.
template <class E>
std::int32_t Number(E value) {
    return static_cast<std::int32_t>(value);
}

TEST(Vocabularies, StoredNumbersKeepTheirGaps) {
    EXPECT_EQ(Number(RoomType::General), 6);
    EXPECT_EQ(Number(HousePartSetType::Bathroom_Washer), 15);
    EXPECT_EQ(Number(HousePartSetType::Bedroom_Bed), 50);
    EXPECT_EQ(Number(HousePartSetType::Kitchen_Festive_Dinner), 111);
    EXPECT_EQ(Number(HousePartSetType::LivingRoom_Home_Flowers), 161);
    EXPECT_EQ(Number(HousePartSetType::General_Cat), 201);
    EXPECT_EQ(Number(HousePartSetType::Clock), 213);
    EXPECT_EQ(Number(MetaStoryType::Fireplace_Accident), 7);
    EXPECT_EQ(Number(MetaStoryType::Bedroom_Bed), 300);
    EXPECT_EQ(Number(MetaStoryType::Unlock_Bathroom), 316);
    EXPECT_EQ(Number(MetaStoryStepType::Shop), 3);
    EXPECT_EQ(Number(CharacterType::Girl), 2);
    EXPECT_EQ(Number(CurrencyType::Free), 3);
    EXPECT_EQ(Number(CurrencyType::None), 100);
    EXPECT_EQ(EnumFromName<CurrencyType>("None"), CurrencyType::None);
    // 4 falls in the gap between Free (3) and None (100), so it has no name, and the lookup gives
    // nullopt rather than a neighbour's name.
    EXPECT_EQ(EnumToName(static_cast<CurrencyType>(4)), std::nullopt);
    EXPECT_EQ(Number(ResourceType::Gems), 1);
    EXPECT_EQ(Number(LookType::Hats), 2);
    EXPECT_EQ(Number(RewardType::Clothes), 2);
}

TEST(Vocabularies, ObsoleteNamesReadButAreNeverWritten) {
    // An old name gives the number that a newer name now holds. Parquet gives 203, which can be
    // read although no current name stands for it.
    EXPECT_EQ(EnumFromName<HousePartSetType>("HomeFlower"), HousePartSetType::Street_Car);
    EXPECT_EQ(EnumFromName<HousePartSetType>("FirePlace"), HousePartSetType::General_Cat);
    EXPECT_EQ(EnumFromName<HousePartSetType>("Parquet"), static_cast<HousePartSetType>(203));
    // HomeFlower and Street_Car are the same number, so writing can't tell them apart and has to
    // choose the current name.
    EXPECT_EQ(EnumToName(HousePartSetType::HomeFlower), "Street_Car");
    EXPECT_EQ(EnumToName(HousePartSetType::FirePlace), "General_Cat");
    EXPECT_EQ(EnumToName(HousePartSetType::Parquet), std::nullopt);

    HousePartSetType read = HousePartSetType::None;
    ASSERT_TRUE(engine::json::Read(R"("HomeFlower")", read));
    EXPECT_EQ(Number(read), 200);
}

TEST(Vocabularies, EveryNameReadsBackToItsValue) {
    // The sample's value doesn't matter: only its type picks the name table. An entry whose name
    // leads to another value fails with that name printed.
    auto check = [](auto sample) {
        for (const auto& entry : EnumNames(sample)) {
            EXPECT_EQ(EnumFromName<decltype(sample)>(entry.name), entry.value) << entry.name;
        }
    };
    check(RoomType{});
    check(HousePartSetType{});
    check(MetaStoryType{});
    check(MetaStoryStepType{});
    check(CharacterType{});
    check(CurrencyType{});
    check(ResourceType{});
    check(LookType{});
    check(RewardType{});
}

TEST(MetaStoryTypeConverter, PurchaseStoriesSellTheirHousePartSet) {
    // Pairs of story number and set number: story 300 sells set 50, and both are called
    // Bedroom_Bed.
    const std::pair<std::int32_t, std::int32_t> table[] = {
        {300, 50},  {301, 13},  {302, 10},  {303, 151}, {304, 159}, {305, 154}, {306, 161},
        {307, 102}, {308, 110}, {309, 107}, {310, 105}, {311, 111}, {312, 200}, {313, 201}};
    for (auto [story, set] : table) {
        EXPECT_EQ(Number(MetaStoryTypeConverter::HouseTypeByMetaType(static_cast<MetaStoryType>(story))), set)
            << story;
        // The sold set has the story's name.
        EXPECT_EQ(EnumToName(static_cast<MetaStoryType>(story)),
                  EnumToName(static_cast<HousePartSetType>(set)));
    }
    // 299 and 314 lie just outside the table's range of 300 to 313, and 316 is a named story that
    // sells nothing. The negative and the very large number must also give None.
    for (std::int32_t other : {0, 2, 7, 299, 314, 316, -300, 100000}) {
        EXPECT_EQ(MetaStoryTypeConverter::HouseTypeByMetaType(static_cast<MetaStoryType>(other)),
                  HousePartSetType::None)
            << other;
    }
}

}  // namespace
