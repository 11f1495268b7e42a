#pragma once
// The authored content for the length of a test that plays it: a fresh data folder, the remote
// settings taken as applied, the saved progress read anew, the authored settings in place of the
// process's, the content mounted and an engine running. At the end the progress is dropped, the engine
// goes before the store it saved to is closed, and the process's settings and folder come back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>

#include "foundation/GameDataManager.h"
#include "foundation/GameSettingsSupport.h"
#include "foundation/SettingsOverrideGate.h"
#include "platform/Engine.h"
#include "platform/content/ContentLibrary.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/KeyValueStore.h"
#include "support/TempFolder.h"

namespace testing_support {

class AuthoredContentSession {
public:
    AuthoredContentSession() {
        engine::DataFolder::Set(_folder.Path());
        SettingsOverrideGate::Pass();
        GameDataManager::ResetInstance();
        const char* content = std::getenv("HOUSEDAYS_CONTENT");
        EXPECT_NE(content, nullptr);
        EXPECT_TRUE(engine::ContentLibrary::Mount(content ? content : ""));
    }
    ~AuthoredContentSession() {
        GameDataManager::ResetInstance();
        SettingsOverrideGate::Reset();
        _game.reset();
        engine::KeyValueStore::CloseCurrent();
    }
    AuthoredContentSession(const AuthoredContentSession&) = delete;
    AuthoredContentSession& operator=(const AuthoredContentSession&) = delete;

    engine::Engine& Game() { return *_game; }
    // Runs the rest of the test on `settings` in place of the authored ones; the process's settings
    // still come back at the end.
    void UseSettings(GameSettings settings) {
        _settings.reset();
        _settings.emplace(std::move(settings));
    }

private:
    TempFolder _folder;
    std::optional<SettingsInstance> _settings{AuthoredSettings()};
    std::unique_ptr<engine::Engine> _game = std::make_unique<engine::Engine>();
};

}  // namespace testing_support
