#pragma once
// A test with its own engine (and so a publisher SDK stand-in never started), a loaded empty scene
// and a temporary data folder, where analytics.jsonl goes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/Engine.h"
#include "platform/sdk/SdkStandIn.h"
#include "platform/sdk/ZeloKit.h"
#include "platform/storage/DataFolder.h"
#include "support/TempFolder.h"

namespace testing_support {

class SdkFixture : public ::testing::Test {
public:
    // Keys the SDK accepts, for every test that starts it.
    static engine::ZeloKitConfig KeysOfTheRightShape() {
        engine::ZeloKitConfig config;
        config.appKey = "testkey";
        config.attributionKey = "TESTATTRIBUTION00000000000000000";
        return config;
    }

protected:
    void SetUp() override {
        _previousDataFolder = engine::DataFolder::Get();
        engine::DataFolder::Set(data.Path());
        engine::SceneManager::RegisterBuilder("Main", [](engine::Scene) {});
        engine::SceneManager::LoadScene("Main");
    }
    void TearDown() override { engine::DataFolder::Set(_previousDataFolder); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) game.Tick(1.0f / 60.0f);
    }
    // Starts the SDK with the given remote configuration and waits until it is ready.
    void StartSdk(const std::string& remoteConfig = {}) {
        if (!remoteConfig.empty()) engine::SdkStandIn::SetRemoteConfigText(remoteConfig);
        engine::ZeloKit::init(KeysOfTheRightShape());
        for (int i = 0; i < 10 && !engine::ZeloKit::isInitialized(); ++i) Frames(1);
        ASSERT_TRUE(engine::ZeloKit::isInitialized());
        engine::SdkStandIn::ClearTrackedCalls();
    }
    std::string AnalyticsFile() const {
        std::ifstream in(data.Path() / "analytics.jsonl");
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    TempFolder data;
    engine::Engine game;

private:
    std::filesystem::path _previousDataFolder;
};

}  // namespace testing_support
