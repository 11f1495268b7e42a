#pragma once
// The album and the story photo on the authored content: a photo factory on a canvas of its own (as
// the home screen has one), the album opened as the home screen opens it, and settings whose stories
// and album entries a test chooses.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "foundation/GameSettings.h"
#include "foundation/GameStatistics.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/input/ScriptedTarget.h"
#include "platform/json/Json.h"
#include "screens/AlbumScreen.h"
#include "screens/MetaStoryPhoto.h"
#include "screens/MetaStoryPhotoFactory.h"
#include "ui/AuthoredScreenTest.h"

class AlbumFixture : public AuthoredScreenTest {
protected:
    AlbumFixture() : _savedSettings(GameSettings::Instance()) {
        engine::Canvas* canvas = testing_support::CreateCanvas("PhotoCanvas", 20);
        factory = canvas->gameObject()->AddComponent<MetaStoryPhotoFactory>();
        factory->SetTemplate(engine::Resources::Load<MetaStoryPhoto>("Interface/MetaStoryPhoto"));
    }
    ~AlbumFixture() override { GameSettings::Instance() = _savedSettings; }

    // Replaces the stories and the album entries of the settings; `stories` and `entries` are JSON lists.
    static void UseStories(const std::string& stories, const std::string& entries) {
        std::string error;
        ASSERT_TRUE(engine::json::Populate(
            R"({"_metaStories": )" + stories + R"(, "_metaAlbumSettings": )" + entries + "}",
            GameSettings::Instance(), engine::json::Scope::Saved, &error))
            << error;
    }
    static AlbumSettings Entry(const std::string& type, const std::string& image, const std::string& text) {
        AlbumSettings entry;
        EXPECT_TRUE(engine::json::Read(R"({"_metaStoryType": ")" + type + R"(", "_metaStoryImage": ")" +
                                           image + R"(", "_text": ")" + text + R"("})",
                                       entry));
        return entry;
    }

    AlbumScreen* Open() {
        AlbumScreen::Show(nullptr, [this](std::nullptr_t) { ++closed; });
        for (int i = 0; i < 10 && !UIScreenLayout::FindScreen<AlbumScreen>(); ++i) Frames(1);
        return UIScreenLayout::FindScreen<AlbumScreen>();
    }
    void Frames(int count, float seconds = testing_support::kFrame) {
        testing_support::Frames(game, count, seconds);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / testing_support::kFrame) + 1); }
    void Tap(const engine::GameObject& object) {
        std::optional<engine::Vector2> at = engine::ScriptedTarget::TapPoint(object);
        ASSERT_TRUE(at) << object.name() << " cannot be tapped";
        testing_support::Tap(game, *at);
    }
    static GameStatistics& Progress() { return GameStatistics::Instance(); }

    engine::Ref<MetaStoryPhotoFactory> factory;
    int closed = 0;

private:
    GameSettings _savedSettings;
};
