#pragma once
// A screen tested on the authored content, as the game opens it: a fresh data folder with the remote
// settings applied, no SDK calls heard yet, the content mounted and the main scene loaded.
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/GameDataManager.h"
#include "foundation/SettingsOverrideGate.h"
#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/content/ContentLibrary.h"
#include "platform/sdk/SdkStandIn.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/KeyValueStore.h"
#include "support/SdkFixture.h"
#include "support/TempFolder.h"
#include "ui/ScreenTestKit.h"

class AuthoredScreenTest : public ::testing::Test {
protected:
    AuthoredScreenTest() {
        engine::DataFolder::Set(folder.Path());
        SettingsOverrideGate::Pass();
        GameDataManager::ResetInstance();
        engine::SdkStandIn::ClearTrackedCalls();
        EXPECT_TRUE(
            engine::ContentLibrary::Mount(std::filesystem::path(__FILE__).parent_path() / "../../content"));
        main.Load();
        testing_support::Frames(game);
    }
    ~AuthoredScreenTest() override {
        engine::Time::SetTimeScale(1);
        GameDataManager::ResetInstance();
        SettingsOverrideGate::Reset();
        engine::KeyValueStore::CloseCurrent();
    }

    // Starts the publisher SDK with keys of the right shape, waits until it is ready, and forgets the
    // calls heard so far.
    void StartSdk() {
        engine::ZeloKit::init(testing_support::SdkFixture::KeysOfTheRightShape());
        for (int i = 0; i < 10 && !engine::ZeloKit::isInitialized(); ++i) testing_support::Frames(game);
        engine::SdkStandIn::ClearTrackedCalls();
    }

    testing_support::TempFolder folder;
    engine::Engine game;
    testing_support::MainScene main;
};
