#pragma once
// A run of the game for tests of the saved progress: its own engine (and so an SDK that was never
// started), the key-value store in a temporary data folder, small settings of its own in place of the
// asset's, and start-up already past the remote override, so that the saved progress may be made.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "GameSettingsSupport.h"
#include "foundation/CheatMenu.h"
#include "foundation/GameDataManager.h"
#include "foundation/GameStatistics.h"
#include "foundation/SettingsOverrideGate.h"
#include "platform/Engine.h"
#include "platform/json/Json.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/KeyValueStore.h"
#include "support/TempFolder.h"

namespace testing_support {

// Twenty levels repeating from the tenth, two looks of each kind besides the defaults, and house
// products in four rooms. The bedroom's order walks its pairs: a bed (one variant that may be paid
// with an advertisement), a carpet (one variant in gems), a chair (one variant with no price) and a
// clock.
inline constexpr std::string_view kSavedProgressSettings = R"({
  "_daysPerMetaStory": 3,
  "_characterClothesSettings": {
    "_hats": [{"_id": "hat_default"}, {"_id": "hat_cap"}, {"_id": "hat_crown"}],
    "_suits": [{"_id": "suit_default"}, {"_id": "suit_chef"}]
  },
  "_paidProductSettings": [
    {"_id": "bed_1", "_setType": "Bedroom_Bed"}, {"_id": "bed_2", "_setType": "Bedroom_Bed"},
    {"_id": "bed_ads", "_setType": "Bedroom_Bed"},
    {"_id": "carpet_1", "_setType": "Bedroom_Carpet"}, {"_id": "carpet_gems", "_setType": "Bedroom_Carpet"},
    {"_id": "chair_1", "_setType": "Bedroom_Chair"}, {"_id": "chair_unpriced", "_setType": "Bedroom_Chair"},
    {"_id": "clock_1", "_setType": "Bedroom_Clock"},
    {"_id": "fridge_1", "_setType": "Kitchen_Fridge"},
    {"_id": "car_1", "_setType": "Street_Car"},
    {"_id": "cat_1", "_setType": "General_Cat"}
  ],
  "_levels": [
    {"_scene": "Level_01"}, {"_scene": "Level_02"}, {"_scene": "Level_03"}, {"_scene": "Level_04"},
    {"_scene": "Level_05"}, {"_scene": "Level_06"}, {"_scene": "Level_07"}, {"_scene": "Level_08"},
    {"_scene": "Level_09"}, {"_scene": "Level_10"}, {"_scene": "Level_11"}, {"_scene": "Level_12"},
    {"_scene": "Level_13"}, {"_scene": "Level_14"}, {"_scene": "Level_15"}, {"_scene": "Level_16"},
    {"_scene": "Level_17"}, {"_scene": "Level_18"}, {"_scene": "Level_19"}, {"_scene": "Level_20"}
  ],
  "_metaStories": [
    {"_storyType": "HouseDreamAndPurchase"}, {"_storyType": "Friend"},
    {"_storyType": "Bedroom_Bed"}, {"_storyType": "Fire_Alert"}
  ],
  "_paidProductEcomomySettings": [
    {"_id": "bed_1", "_price": 100}, {"_id": "bed_2", "_price": 300},
    {"_id": "bed_ads", "_price": 50, "_canBeForAds": true},
    {"_id": "carpet_1", "_price": 80}, {"_id": "carpet_gems", "_price": 10, "_currencyType": "Gems"},
    {"_id": "chair_1", "_price": 120}, {"_id": "clock_1", "_price": 60},
    {"_id": "fridge_1", "_price": 150}, {"_id": "car_1", "_price": 500}, {"_id": "cat_1", "_price": 40}
  ],
  "_roomPaidProductsOrder": [
    {"_type": "Bedroom", "_paidProducts": ["Bedroom_Bed", "Bedroom_Carpet", "Bedroom_Chair", "Bedroom_Clock"]},
    {"_type": "Kitchen", "_paidProducts": ["Kitchen_Fridge"]},
    {"_type": "LivingRoom", "_paidProducts": []},
    {"_type": "Street", "_paidProducts": ["Street_Car"]},
    {"_type": "General", "_paidProducts": ["General_Cat"]}
  ],
  "_minLevelToRepeat": 10,
  "_economySettings": {"_startMoney": 200}
})";

class SavedProgressFixture : public ::testing::Test {
protected:
    SavedProgressFixture() {
        engine::DataFolder::Set(folder.Path());
        SettingsOverrideGate::Pass();
        GameDataManager::ResetInstance();
    }
    ~SavedProgressFixture() override {
        GameDataManager::ResetInstance();
        GameStatistics::SetSwitchesOutput(nullptr);
        CheatMenu::UnlockAllContent = false;
        SettingsOverrideGate::Reset();
        game.reset();
        engine::KeyValueStore::CloseCurrent();
    }

    // Applies a text onto the settings in place, as the remote override would.
    static void ChangeSettings(std::string_view text) {
        std::string error;
        ASSERT_TRUE(
            engine::json::Populate(text, GameSettings::Instance(), engine::json::Scope::Saved, &error))
            << error;
    }

    static std::optional<std::string> Stored(const std::string& key) {
        std::optional<std::string> value;
        EXPECT_TRUE(engine::KeyValueStore::Current()->Get(key, value));
        return value;
    }
    static void Store(const std::string& key, const std::string& value) {
        ASSERT_TRUE(engine::KeyValueStore::Current()->Set(key, value));
    }
    // A new process: nothing loaded, the same store.
    static void Restart() {
        GameDataManager::ResetInstance();
        engine::KeyValueStore::CloseCurrent();
    }

    TempFolder folder;
    SettingsInstance settings{SettingsFrom(kSavedProgressSettings)};
    std::unique_ptr<engine::Engine> game = std::make_unique<engine::Engine>();
};

}  // namespace testing_support
