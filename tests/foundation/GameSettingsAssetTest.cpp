// The authored settings asset: it loads, passes validation, survives a write and read, and holds
// the game's content in the shape the other subsystems rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "GameSettingsSupport.h"
#include "foundation/GameSettings.h"
#include "platform/Log.h"
#include "platform/json/Json.h"

namespace {

using engine::LogLevel;

// Each test gets a new fixture object and with it its own settings value, so a test may change the
// settings, as the price lookups below can, without another test seeing it.
class AuthoredAsset : public ::testing::Test {
protected:
    GameSettings settings = AuthoredSettings();
};

TEST_F(AuthoredAsset, LoadsAndValidates) {
    // The capture opens after the fixture has built settings, so both zero counts cover what
    // Validate logs, warnings included, and not the load before it.
    engine::LogCapture log;
    EXPECT_TRUE(settings.Validate());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(AuthoredAsset, IsTheProcessSettingsLoadedOnce) {
    GameSettings& first = GameSettings::Instance();
    EXPECT_EQ(&first, &GameSettings::Instance());
    // Compares by value: the process object and the fixture's settings are separate objects that
    // must hold the same content.
    EXPECT_TRUE(first == settings);
}

TEST_F(AuthoredAsset, WritingAndReadingBackGivesTheSameSettings) {
    std::string text = engine::json::Write(settings);
    GameSettings again;
    std::string error;
    ASSERT_TRUE(GameSettings::ReadAsset(text, again, &error)) << error;
    EXPECT_TRUE(again == settings);
    // Writing the read copy again must give the same text, which also pins the output's order and
    // number format, something equality of the objects need not show.
    EXPECT_EQ(engine::json::Write(again), text);
}

TEST_F(AuthoredAsset, ThirtyLevelsEachOnItsOwnScene) {
    ASSERT_EQ(settings.GetLevelCount(), 30);
    std::set<std::string> scenes;
    std::set<std::string> kinds;
    for (const auto& level : settings.Levels()) {
        const std::string& scene = level.Scene();
        // rfind at position 0 can match only at the start, so this is a prefix test. It is an
        // ASSERT because the substr below counts on the six characters of the prefix.
        ASSERT_EQ(scene.rfind("Level_", 0), 0u) << scene;
        scenes.insert(scene);
        // The search starts at 6, just past "Level_", and finds the underscore after the number:
        // "Level_03_Cable" has it at 8, so the kind is "Cable".
        kinds.insert(scene.substr(scene.find('_', 6) + 1));
    }
    EXPECT_EQ(scenes.size(), settings.Levels().size()) << "a level's number is its scene's first position";
    // The check runs one way: each kind listed here must occur, while a new kind in the asset does
    // not fail the test.
    for (const char* kind : {"CollectColor", "CollectAll", "Fire", "FloorCleaning", "Restroom", "Cable",
                             "Garbage", "Food", "RopeFurniture"}) {
        EXPECT_TRUE(kinds.count(kind)) << kind;
    }
    EXPECT_EQ(settings.MinLevelToRepeat(), 10);
}

TEST_F(AuthoredAsset, EveryLiveHousePartSetHasTwoToFourPricedVariantsInOneRoom) {
    std::map<HousePartSetType, int> variants;
    for (const auto& product : settings.PaidProductSettings()) {
        // A set without products has no entry here, but operator[] in the loop below then yields
        // 0, which fails the lower bound of two.
        ++variants[product.SetType()];
        EXPECT_EQ(product.Icon(), "icon_" + product.Id());
    }
    int live = 0;
    bool someForAds = false;
    for (const auto& entry : EnumNames(HousePartSetType::None)) {
        // An alias is a further name for a value, so counting it would raise live above the number
        // of distinct sets.
        if (entry.alias || entry.value == HousePartSetType::None) continue;
        ++live;
        SCOPED_TRACE(std::string(entry.name));
        EXPECT_GE(variants[entry.value], 2);
        EXPECT_LE(variants[entry.value], 4);
        EXPECT_NE(settings.RoomTypes().Find(entry.value), nullptr);
    }
    EXPECT_EQ(live, 44);
    for (const auto& economy : settings.PaidProductEcomomySettings()) {
        // False asks for the currency with ads switched off, so an entry that can be had for ads
        // still shows its basic currency.
        CurrencyType currency = economy.CurrencyType(false);
        EXPECT_TRUE(currency == CurrencyType::Bucks || currency == CurrencyType::Free) << economy.Id();
        someForAds = someForAds || economy.CanBeForAds();
    }
    EXPECT_TRUE(someForAds);

    // Sets sold through stories are offered by their story, not in a room's paid order.
    std::vector<HousePartSetType> storySets = settings.GetMetaPaidProducts(true);
    for (const auto& order : settings.RoomPaidProductsOrder()) {
        for (HousePartSetType set : order.PaidProducts()) {
            EXPECT_EQ(std::count(storySets.begin(), storySets.end(), set), 0) << static_cast<int>(set);
        }
    }
}

TEST_F(AuthoredAsset, AWinnerCanBuyAboutOneHouseVariantPerDay) {
    long long money = settings.EconomySettings().StartMoney();
    // Level() takes its number from the process settings, not from this object, so the sum relies
    // on both holding the same asset.
    for (const auto& level : settings.Levels())
        money += settings.GetRewardForIngameLevel(level.Level()).MoneyReward();
    long long total = 0;
    int count = 0;
    for (const auto& product : settings.PaidProductSettings()) {
        const PaidProductEcomomyDescriptor* economy = settings.GetPaidProductEcomomyDescriptor(product.Id());
        ASSERT_NE(economy, nullptr);
        // Products in another currency stay out of both total and count, so the average covers
        // only what is bought with Bucks.
        if (economy->CurrencyType(false) != CurrencyType::Bucks) continue;
        total += economy->Price();
        ++count;
    }
    // Income per day is the start money plus one reward for each level, spread over the levels.
    // With 100 a day, the average price must lie strictly between 60 and 160.
    double perDay = static_cast<double>(money) / settings.GetLevelCount();
    double averagePrice = static_cast<double>(total) / count;
    EXPECT_GT(averagePrice, 0.6 * perDay);
    EXPECT_LT(averagePrice, 1.6 * perDay);
}

TEST_F(AuthoredAsset, LooksOfferDefaultsAndAtLeastSixOfEachKind) {
    const auto& clothes = settings.CharacterClothesSettingsList();
    // Seven is the default look plus the six others that the test name asks for.
    EXPECT_GE(clothes.Hats().size(), 7u);
    EXPECT_GE(clothes.Suits().size(), 7u);
    EXPECT_EQ(clothes.GetItemSettings(settings.DefaultHat()).first, LookType::Hats);
    EXPECT_EQ(clothes.GetItemSettings(settings.DefaultSuit()).first, LookType::Suits);
    engine::LogCapture log;
    for (const auto& [type, look] : clothes.GetAllItemSettings()) {
        CurrencyType currency =
            GameSettings::GetEconomyItemSettings(settings.EconomyCharacterLookSettings(), look->ID())
                .Currency();
        EXPECT_TRUE(currency == CurrencyType::Bucks || currency == CurrencyType::Ads ||
                    currency == CurrencyType::Free)
            << look->ID();
    }
    // A look without a price entry gets one at 100 Bucks and so passes the currency check above;
    // only this log line gives it away.
    EXPECT_EQ(log.Count(LogLevel::Info, "Missint Economy Item Settings"), 0);
}

TEST_F(AuthoredAsset, EveryStoryTypeHasOneRecordWithARoom) {
    std::set<MetaStoryType> seen;
    for (const auto& story : settings.MetaStories()) {
        // insert reports false in second when the type is already there, so a second record for a
        // story type fails here.
        EXPECT_TRUE(seen.insert(story.StoryType()).second) << static_cast<int>(story.StoryType());
        EXPECT_NE(story.RoomType(), RoomType::None);
        EXPECT_FALSE(story.StorySteps().empty());
    }
    // The other direction: the loop above finds duplicates, this one finds story types that have
    // no record.
    for (const auto& entry : EnumNames(MetaStoryType::None)) {
        if (entry.value != MetaStoryType::None) {
            EXPECT_TRUE(seen.count(entry.value)) << entry.name;
        }
    }
    EXPECT_EQ(settings.MetaStories().front().StoryType(), MetaStoryType::HouseDreamAndPurchase);
    for (const auto& room : settings.HouseRoomSettings()) {
        for (MetaStoryType story : room.MetaStories())
            EXPECT_EQ(settings.GetMetaStoryByType(story)->RoomType(), room.RoomType());
    }
}

TEST_F(AuthoredAsset, IntroDialogsIconsColoursAndPictures) {
    for (const char* event : {"start", "first_advance", "second_advance"}) {
        const GameSettings::StoryDialog* dialog = nullptr;
        ASSERT_TRUE(settings.TryGetStoryDialogForEvent(event, dialog)) << event;
        EXPECT_FALSE(dialog->StoryDialogMessages().empty());
    }
    for (const auto& entry : EnumNames(ObjectColor::None)) {
        if (entry.value != ObjectColor::None) {
            EXPECT_NE(settings.GetProgressItemDescriptor(entry.value), nullptr) << entry.name;
        }
    }
    // The colour changes once per week, so 0 and 5 can differ only while a week has at most five
    // days.
    EXPECT_NE(settings.GetBackgroundColor(0), settings.GetBackgroundColor(5));
    for (const auto& story : settings.MetaStories())
        EXPECT_TRUE(settings.GetMetaStoryImage(story.StoryType()).has_value());
    EXPECT_FALSE(settings.MetaAlbumSettings().empty());
    // Only the counts are compared; this does not check that both lists name the same rooms.
    EXPECT_EQ(settings.HouseRoomVisualSettings().size(), settings.HouseRoomSettings().size());
}

}  // namespace
