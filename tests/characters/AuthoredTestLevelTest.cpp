// The test level as authored in the repository's content, played through the day loop: a floor that
// is the level's basement, a delivery zone, its goal, the level's own camera and the hero. It is
// tested here because the level's scene holds the characters' components.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "characters/CharacterMotor.h"
#include "characters/GameplayCamera.h"
#include "characters/PlayerCharacter.h"
#include "level/Basement.h"
#include "level/LookShopScreenServices.h"
#include "level/ObjectTriggerZone.h"
#include "level/SessionScene.h"
#include "platform/content/ContentLibrary.h"
#include "platform/json/Json.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/Camera.h"

namespace {

class AuthoredTestLevelTest : public testing_session::SessionTest {
protected:
    // From start-up into the authored test level, wearing the given look when one is given.
    void PlayTestLevel(const std::string& hat = {}, const std::string& suit = {}) {
        ASSERT_TRUE(
            engine::ContentLibrary::Mount(std::filesystem::path(__FILE__).parent_path() / "../../content"));
        ASSERT_TRUE(
            engine::json::Populate(R"({"_levels": [{"_scene": "Level_Test"}]})", GameSettings::Instance()));
        StartGame();
        if (!hat.empty()) Progress().SetCurrentLookHat(hat);
        if (!suit.empty()) Progress().SetCurrentLookSuit(suit);
        PlayFromHome();
        ASSERT_EQ(ActiveScene(), "Level_Test");
        hero = engine::FindObjectOfType<PlayerCharacter>();
        ASSERT_NE(hero, nullptr);
    }

    // The names of the hats or suits the hero shows.
    std::vector<std::string> Shown(const std::vector<ObjectCustomizationContainer>& looks) const {
        std::vector<std::string> shown;
        for (const auto& look : looks) {
            if (look._subject.front()->activeSelf()) shown.push_back(look.Id());
        }
        return shown;
    }

    PlayerCharacter* hero = nullptr;
};

TEST_F(AuthoredTestLevelTest, ItPlaysThroughToItsResultUnderItsOwnCamera) {
    PlayTestLevel();
    bool floor = false;
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
        floor = floor || (root->name() == "Floor" && root->tag() == "Floor");
    EXPECT_TRUE(floor);
    EXPECT_NE(engine::FindObjectOfType<ObjectTriggerZone>(), nullptr);

    // The floor is the basement the camera frames the level by; the camera is the level's main one.
    ASSERT_NE(Basement::Instance(), nullptr);
    EXPECT_EQ(Basement::Instance()->CalculateSceneBounds().size().x, 20);
    GameplayCamera* camera = GameplayCamera::Instance();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->gameObject()->scene().name(), "Level_Test");
    EXPECT_EQ(engine::Camera::main(), camera->Camera());
    EXPECT_EQ(camera->Target(), hero->transform());
    EXPECT_EQ(camera->Arrow(), hero->_forceArrowBody.get());

    auto* goal = engine::FindObjectOfType<QuestTrigger>();
    ASSERT_NE(goal, nullptr);
    EXPECT_FLOAT_EQ(goal->_completeSceneDelay, 1.0f);
    session->CompleteScene(goal->_completeSceneDelay);
    Seconds(goal->_completeSceneDelay + 0.1f);
    ASSERT_TRUE(result->IsOpen());
    EXPECT_EQ(result->shown.back().Level(), 1);
    // The hero heard the win.
    EXPECT_GE(hero->CurrentFullBodyAnimation(), BaseCharacter::FullBodyAnimationType::Action_Dance_01);
    EXPECT_LE(hero->CurrentFullBodyAnimation(), BaseCharacter::FullBodyAnimationType::Action_Dance_09);
}

TEST_F(AuthoredTestLevelTest, TheHeroStandsAsAuthoredAndDressesAgainWhenItsLookMayHaveChanged) {
    PlayTestLevel("hat_beanie", "suit_pajamas");
    EXPECT_EQ(hero->gameObject()->tag(), "Player");
    ASSERT_NE(hero->CharacterController(), nullptr);
    EXPECT_EQ(hero->CharacterController()->Rigidbody()->constraints(),
              engine::RigidbodyConstraints::FreezeRotation);
    engine::Transform* reach = hero->transform()->Find("Reach");
    ASSERT_NE(reach, nullptr);
    auto* trigger = reach->GetComponent<engine::SphereCollider>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->isTrigger());
    EXPECT_FLOAT_EQ(trigger->radius(), 1.2f);
    ASSERT_NE(hero->_mopCollider, nullptr);
    EXPECT_FALSE(hero->_mopCollider->enabled()) << "off while nothing is carried";
    ASSERT_NE(hero->HeadTransform(), nullptr);
    ASSERT_NE(hero->Hand(), nullptr);
    ASSERT_NE(hero->Anchor(), nullptr);

    // Every look of the authored settings has its variant, in the settings' order.
    std::ifstream file(std::filesystem::path(__FILE__).parent_path() /
                       "../../content/settings/GameSettings.json");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    GameSettings authored;
    std::string error;
    ASSERT_TRUE(GameSettings::ReadAsset(text, authored, &error)) << error;
    auto looks = [](const std::vector<CharacterLookItemSettings>& list) {
        std::vector<std::string> names;
        for (const auto& item : list) names.push_back(item.ID());
        return names;
    };
    auto variants = [](const std::vector<ObjectCustomizationContainer>& list) {
        std::vector<std::string> names;
        for (const auto& variant : list) names.push_back(variant.Id());
        return names;
    };
    const auto& clothes = hero->_clothesController;
    EXPECT_EQ(variants(clothes._hats), looks(authored.CharacterClothesSettingsList().Hats()));
    EXPECT_EQ(variants(clothes._suits), looks(authored.CharacterClothesSettingsList().Suits()));
    EXPECT_EQ(Shown(clothes._hats), std::vector<std::string>{"hat_beanie"}) << "the saved look at creation";
    EXPECT_EQ(Shown(clothes._suits), std::vector<std::string>{"suit_pajamas"});

    struct Case {
        const char* what;
        engine::Event<>& closed;
        std::string hat;
        std::string suit;
    };
    const Case cases[] = {
        {"a chest reward", ResultScreenServices::GiftRewardWasTaken, "hat_crown", "suit_tuxedo"},
        {"the look shop", LookShopScreenServices::LookShopWasClosed, "hat_chef", "suit_chef"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Progress().SetCurrentLookHat(c.hat);
        Progress().SetCurrentLookSuit(c.suit);
        c.closed.Raise();
        EXPECT_EQ(Shown(clothes._hats), std::vector<std::string>{c.hat});
        EXPECT_EQ(Shown(clothes._suits), std::vector<std::string>{c.suit});
    }

    // A copy, as the home's character factory makes its heroes from a template, is a whole hero.
    engine::LogCapture log;
    auto* copy = engine::Instantiate(*hero);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, hero);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(copy->TakenObject(), nullptr);
    EXPECT_EQ(GameplayCamera::Instance()->Target(), copy->transform()) << "the newest hero is followed";
}

}  // namespace
