#pragma once
// Settings objects for tests: read from a short text, or put in place of the process's settings for
// the length of a test.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "foundation/GameSettings.h"
#include "platform/ContentFolder.h"

inline GameSettings SettingsFrom(std::string_view text) {
    GameSettings settings;
    std::string error;
    EXPECT_TRUE(GameSettings::ReadAsset(text, settings, &error)) << error;
    return settings;
}

inline GameSettings AuthoredSettings() {
    auto text = engine::ContentFolder::ReadAsset("settings", "GameSettings");
    EXPECT_TRUE(text.has_value());
    return SettingsFrom(text.value_or("{}"));
}

// Makes `settings` the process's settings while it lives, then puts the loaded ones back.
class SettingsInstance {
public:
    explicit SettingsInstance(GameSettings settings) : _saved(GameSettings::Instance()) {
        GameSettings::Instance() = std::move(settings);
    }
    ~SettingsInstance() { GameSettings::Instance() = std::move(_saved); }
    SettingsInstance(const SettingsInstance&) = delete;
    SettingsInstance& operator=(const SettingsInstance&) = delete;

private:
    GameSettings _saved;
};
