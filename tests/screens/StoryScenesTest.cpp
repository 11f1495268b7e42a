// The story's own scripted scenes in the authored home: the opening's money and button, the girl's
// taxi, the toilet skipped, the cat's delivery and the walks out to the old car, and the cast placed
// by the scene a story opens the visit with.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "StoryHomeFixture.h"
#include "characters/CatController.h"
#include "characters/GameplayCamera.h"
#include "characters/GirlCharacter.h"
#include "characters/PlayerCharacter.h"
#include "foundation/GameSettingsSupport.h"
#include "home/ScenarioSimpleButton.h"
#include "home/ScenarioSimpleButtonHolder.h"
#include "home/scenarios/S01_01_Dream_Intro.h"
#include "home/scenarios/S01_02_GirlArriving.h"
#include "home/scenarios/S01_06_Toilet.h"
#include "home/scenarios/S01_08_GeneralCat_Outro.h"
#include "home/scenarios/S01_11_GeneralCatHouse_Intro.h"
#include "level/Door.h"
#include "level/TutorialBlocker.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"
#include "support/InterfaceTestKit.h"
#include "ui/AnimatedButton.h"
#include "ui/HUDTestKit.h"

using namespace engine;
using testing_support::StoryHomeFixture;

namespace {

float Flat(Vector3 a, Vector3 b) {
    return Vector2(a.x - b.x, a.z - b.z).magnitude();
}

class HouseMoneyTest : public testing_support::HUDScene {};

// The opening tops the money up to the house's price, whatever the price is: the entry the story's shop
// step names, else the one the game has always used. The HUD's counter follows at once.
TEST_F(HouseMoneyTest, TheOpeningRaisesTheMoneyToTheHousePriceOnlyWhenItIsBelow) {
    constexpr std::string_view kNamedByTheStory = R"({
      "_metaStories": [{"_storyType": "HouseDreamAndPurchase", "_storySteps": [
        {"_id": "S01_01_Dream_Intro", "_type": "Action"}, {"_id": "meta_house_purchase", "_type": "Shop"}]}],
      "_paidProductEcomomySettings": [{"_id": "meta_house_purchase", "_price": 250},
                                      {"_id": "house_purchase", "_price": 900}]})";
    constexpr std::string_view kOnlyTheOldId = R"({
      "_metaStories": [{"_storyType": "HouseDreamAndPurchase", "_storySteps": [
        {"_id": "S01_01_Dream_Intro", "_type": "Action"}, {"_id": "", "_type": "Shop"}]}],
      "_paidProductEcomomySettings": [{"_id": "house_purchase", "_price": 120}]})";
    constexpr std::string_view kNoPrice = R"({"_metaStories": [{"_storyType": "HouseDreamAndPurchase"}]})";
    struct Row {
        std::string_view settings;
        int bucks;
        int expected;
    };
    for (const Row& row :
         {Row{kNamedByTheStory, 100, 250}, Row{kNamedByTheStory, 250, 250}, Row{kNamedByTheStory, 400, 400},
          Row{kOnlyTheOldId, 0, 120}, Row{kOnlyTheOldId, 121, 121}, Row{kNoPrice, 30, 30}}) {
        SCOPED_TRACE(std::string(row.settings.substr(0, 120)) + " with " + std::to_string(row.bucks));
        SettingsInstance settings(SettingsFrom(row.settings));
        GameStatistics::Instance().SetBucks(row.bucks, std::nullopt);
        hud->SetBucks(row.bucks);
        S01_01_Dream_Intro::TopUpMoneyForTheHouse();
        EXPECT_EQ(GameStatistics::Instance().Bucks(), row.expected);
        EXPECT_EQ(hud->Bucks(), row.expected) << "the counter shows the new money at once";
    }
}

class StoryScenesTest : public StoryHomeFixture {
protected:
    // The first lane's tutorial hand, as the main scene has it.
    TutorialBlocker* MakeTutorialHand() {
        Canvas* canvas = testing_support::CreateCanvas("Tutorial", 50);
        RectTransform* blocker = testing_support::CreateRect("TutorialBlocker", canvas->transform());
        auto* hand = blocker->gameObject()->AddComponent<TutorialBlocker>();
        hand->_handBack = testing_support::CreateRect("HandBack", blocker);
        return hand;
    }
    // The cat lives at home once its house, the first variant of its set, is bought and shown.
    static void BuyTheCatsHouse() {
        for (const PaidProductDescriptor& product : GameSettings::Instance().PaidProductSettings()) {
            if (product.SetType() != HousePartSetType::General_Cat) continue;
            GameStatistics::Instance().ProductWasPaid(product.Id(), "home", std::nullopt, false);
            GameStatistics::Instance().ProductWasSelected(product.Id());
            return;
        }
    }
};

TEST_F(StoryScenesTest, TheOpeningDrivesTheHeroUpTalksAndWaitsForTheTapOnTheButtonTheHandPointsAt) {
    GameStatistics::Instance().SetBucks(10, std::nullopt);
    LoadHome(MetaStoryType::None);
    TutorialBlocker* hand = MakeTutorialHand();
    bool ended = false;
    Runner()->RunScenario(Step("S01_01_Dream_Intro"), [&] { ended = true; });
    PlayerCharacter* hero = Objects()->PlayerCharacter();
    ASSERT_NE(hero, nullptr);
    EXPECT_FALSE(hero->gameObject()->activeSelf()) << "hidden until he gets out of the car";
    EXPECT_TRUE(Objects()->SaleSign()->gameObject()->activeSelf());
    EXPECT_TRUE(Objects()->EntranceDoor()->Locked());

    auto* scene = FindObjectOfType<S01_01_Dream_Intro>();
    ASSERT_NE(scene, nullptr);
    ScenarioSimpleButton* button = scene->_button->Button();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(Until([&] { return button->Visible(); }, 40));
    ASSERT_EQ(dialogs->shown.size(), 1u);
    ASSERT_EQ(dialogs->shown[0].lines.size(), 2u);
    EXPECT_EQ(dialogs->shown[0].lines[0].Speaker(), CharacterType::Hero);
    EXPECT_TRUE(hero->gameObject()->activeSelf());
    EXPECT_LT(Flat(hero->transform()->position(), Objects()->SaleSign()->position() + Vector3(-0.5f, 0, 1)),
              0.6f);
    EXPECT_LT(Flat(Objects()->Car()->transform()->position(), Objects()->FirstLaneRoadParkingPoint()), 0.05f);
    // The authored house costs nothing, so the money stays; the hand presses from 30 below the button.
    EXPECT_EQ(GameStatistics::Instance().Bucks(), 10);
    EXPECT_EQ(hand->ShownButton(), button->Button());
    Vector3 pointer = button->transform()->position() - Vector3(0, 30, 0);
    EXPECT_NEAR(hand->_handBack->position().x, pointer.x, 1e-3f);
    EXPECT_NEAR(hand->_handBack->position().y, pointer.y, 1e-3f);

    Seconds(1);
    EXPECT_FALSE(ended) << "the scene waits for the tap";
    button->Button()->onClick.Raise();
    Seconds(2 * kFrame);
    EXPECT_TRUE(ended);
    EXPECT_EQ(hand->ShownButton(), nullptr) << "the tap ends the hand";
}

// The taxi comes up the second lane from its down end and leaves toward its up end; the camera goes
// with the girl to the door, and the yard's fence is off from her getting out until both stand there.
TEST_F(StoryScenesTest, TheGirlArrivesByTaxiWithTheCameraOnHerAndTheFenceOffOnTheWayIn) {
    LoadHome(MetaStoryType::None);
    bool ended = false;
    Runner()->RunScenario(Step("S01_02_GirlArriving"), [&] { ended = true; });
    Transform* taxi = Objects()->Taxi();
    GameObject* fence = Objects()->LevelColliders();
    GirlCharacter* girl = Objects()->GirlCharacter();
    PlayerCharacter* hero = Objects()->PlayerCharacter();
    ASSERT_TRUE(taxi && fence && girl && hero);
    std::optional<Vector3> taxiFirstSeen;
    std::vector<float> taxiZ;
    bool fenceWasOff = false, fenceBackBeforeBoth = false, cameraOffTheGirl = false;
    auto watch = [&] {
        if (taxi->gameObject()->activeSelf()) {
            if (!taxiFirstSeen) taxiFirstSeen = taxi->position();
            taxiZ.push_back(taxi->position().z);
        }
        if (!fence->activeSelf()) {
            fenceWasOff = true;
            if (Runner()->IsCameraFollows() && Runner()->CameraTarget() != girl->transform())
                cameraOffTheGirl = true;
        } else if (fenceWasOff && !ended && dialogs->shown.empty()) {
            fenceBackBeforeBoth =
                Flat(girl->transform()->position(), Objects()->EntranceDoorOutsidePoint()) > 0.6f ||
                Flat(hero->transform()->position(), Objects()->EntranceDoorPoint()) > 0.6f;
        }
    };
    ASSERT_TRUE(Until([&] { return ended; }, 60, watch));
    ASSERT_TRUE(taxiFirstSeen);
    EXPECT_LT(Flat(*taxiFirstSeen, Objects()->SecondLaneRoadDownPoint()), 0.05f);
    ASSERT_GE(taxiZ.size(), 3u);
    EXPECT_GT(taxiZ[1], taxiZ[0]) << "up the lane";
    EXPECT_GT(taxiZ.back(), Objects()->SecondLaneRoadParkingPoint().z) << "and away toward its up end";
    EXPECT_FALSE(taxi->gameObject()->activeSelf());
    EXPECT_TRUE(fenceWasOff);
    EXPECT_FALSE(fenceBackBeforeBoth);
    EXPECT_FALSE(cameraOffTheGirl);
    EXPECT_TRUE(fence->activeSelf());
    ASSERT_EQ(dialogs->shown.size(), 2u);
    EXPECT_EQ(dialogs->shown[0].lines.size(), 3u);
    EXPECT_EQ(dialogs->shown[1].lines.size(), 2u);
}

TEST_F(StoryScenesTest, SkippingTheToiletPutsTheHeroOnThePathsEndAsHeWasTurnedAndShowsNothing) {
    LoadHome(MetaStoryType::None);
    PlayerCharacter* hero = Objects()->PlayerCharacter();
    hero->transform()->SetRotation(Quaternion::Euler(0, 40, 0));
    const auto pose = hero->CurrentFullBodyAnimation();
    const float before = Time::time();
    Runner()->SkipScenario(Step("S01_06_Toilet"));
    EXPECT_EQ(Time::time(), before);
    EXPECT_LT(Flat(hero->transform()->position(), Vector3(6.5f, 0, 8.3f)), 1e-3f);
    EXPECT_LT(Quaternion::Angle(hero->transform()->rotation(), Quaternion::Euler(0, 40, 0)), 0.1f);
    EXPECT_EQ(hero->CurrentFullBodyAnimation(), pose);
    Seconds(0.5f);
    EXPECT_TRUE(dialogs->shown.empty());
    EXPECT_FALSE(Runner()->IsRunning());
}

// Each scene a story plays is its own class, registered under its plain name, the step's id, and found
// on the root of the template of that name.
TEST_F(StoryScenesTest, EveryActionAndPreStoryIdNamesItsOwnRegisteredClass) {
    std::vector<std::string> ids;
    for (const MetaStoryData& story : GameSettings::Instance().MetaStories()) {
        if (story.PreStoryStep().Type() == MetaStoryStepType::Action)
            ids.push_back(story.PreStoryStep().Id());
        for (const MetaStoryStepData& step : story.StorySteps())
            if (step.Type() == MetaStoryStepType::Action) ids.push_back(step.Id());
    }
    EXPECT_EQ(ids.size(), 44u);
    for (const std::string& id : ids) {
        SCOPED_TRACE(id);
        EXPECT_NE(ComponentRegistry::Find(id), nullptr);
        const auto* scene = Resources::Load<ScenarioBehaviour>("Scenarios/" + id);
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(ComponentRegistry::FindFor(*scene), nullptr);
        EXPECT_EQ(ComponentRegistry::FindFor(*scene)->name, id);
    }
}

// Skipped, each of the story's own skippable scenes frames its chosen mark and puts the cast on its end
// marks at once, with no dialog; the cat's wish leaves the delivery car where it was.
TEST_F(StoryScenesTest, SkippingFramesTheChosenMarkAndPlacesTheCastAtOnce) {
    using namespace Home::GameScenarios::Scenarios;
    BuyTheCatsHouse();
    LoadHome(MetaStoryType::None);
    struct Row {
        std::string id;
        std::string framed, hero, girl, cat;
    };
    const std::vector<Row> rows{
        {"S01_08_GeneralCat_Intro", "HeroMeetingCatTargetPoint", "HeroMeetingCatTargetPoint",
         "GirlMeetingCatTargetPoint", ""},
        {"S01_11_GeneralCatHouse_Intro", "CatSpawnPoint", "HeroSpawnPoint", "GirlSpawnPoint",
         "CatSpawnPoint"},
        {"S01_15_StreetCar_Intro", "HeroTargetPoint", "HeroTargetPoint", "GirlTargetPoint", ""},
        {"S01_18_HomeFlowers_Intro", "CameraSettings", "HeroSpawnPoint", "GirlSpawnPoint", "CatSpawnPoint"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        const auto* scene = Resources::Load<ScenarioBehaviour>("Scenarios/" + row.id);
        ASSERT_NE(scene, nullptr);
        auto mark = [scene](const std::string& name) { return scene->transform()->Find(name); };
        const float before = Time::time();
        Runner()->SkipScenario(Step(row.id));
        EXPECT_EQ(Time::time(), before);
        GameplayCamera* camera = Objects()->GameplayCamera();
        EXPECT_LT((camera->transform()->position() -
                   camera->GetCameraPositionForPoint(mark(row.framed)->position()))
                      .magnitude(),
                  1e-3f);
        EXPECT_LT(Flat(Objects()->PlayerCharacter()->transform()->position(), mark(row.hero)->position()),
                  1e-3f);
        EXPECT_LT(Quaternion::Angle(Objects()->PlayerCharacter()->transform()->rotation(),
                                    mark(row.hero)->rotation()),
                  0.1f);
        EXPECT_LT(Flat(Objects()->GirlCharacter()->transform()->position(), mark(row.girl)->position()),
                  1e-3f);
        if (!row.cat.empty()) {
            EXPECT_LT(Flat(Objects()->Cat()->transform()->position(), mark(row.cat)->position()), 1e-3f);
        }
        EXPECT_FALSE(Objects()->DeliveryCar()->gameObject()->activeSelf());
    }
    Seconds(0.5f);
    EXPECT_TRUE(dialogs->shown.empty());
}

// The first frame each one moves, in game seconds from the scene's start.
struct Starts {
    std::optional<float> hero, girl, cat;
};

TEST_F(StoryScenesTest,
       TheCatsDeliveryStartsTheHeroAtOnceTheCatAfterThreeQuartersAndTheGirlAfterTwoAndAHalf) {
    BuyTheCatsHouse();
    LoadHome(MetaStoryType::None);
    ASSERT_NE(Objects()->Cat(), nullptr);
    // Where the intro leaves them.
    Runner()->SkipScenario(Step("S01_08_GeneralCat_Intro"));
    PlayerCharacter* hero = Objects()->PlayerCharacter();
    GirlCharacter* girl = Objects()->GirlCharacter();
    Transform* catTransform = Objects()->Cat()->transform();
    bool ended = false;
    Runner()->RunScenario(Step("S01_08_GeneralCat_Outro"), [&] { ended = true; });
    Seconds(2.5f);
    // The walks begin after the first 2.5 s; measured from there.
    const Vector3 heroAt = hero->transform()->position(), girlAt = girl->transform()->position(),
                  catAt = catTransform->position();
    const float branches = Time::time();
    Starts starts;
    std::optional<float> dialogAt;
    bool doorHeldOpen = true;
    auto watch = [&] {
        const float t = Time::time() - branches;
        if (!starts.hero && Flat(hero->transform()->position(), heroAt) > 0.01f) starts.hero = t;
        if (!starts.girl && Flat(girl->transform()->position(), girlAt) > 0.01f) starts.girl = t;
        if (!starts.cat && Flat(catTransform->position(), catAt) > 0.01f) starts.cat = t;
        if (!dialogAt && !dialogs->shown.empty()) dialogAt = t;
        if (starts.hero && !dialogAt && Objects()->EntranceDoor()->AutoClose()) doorHeldOpen = false;
    };
    ASSERT_TRUE(Until([&] { return ended; }, 40, watch));
    ASSERT_TRUE(starts.hero && starts.girl && starts.cat && dialogAt);
    // A delay ends a frame after its time, and each step of a sequence starts on the frame after the
    // one before: a few frames late at most.
    EXPECT_LE(*starts.hero, 0.05f);
    EXPECT_NEAR(*starts.cat, 0.75f, 0.1f);
    EXPECT_NEAR(*starts.girl, 2.5f, 0.1f);
    EXPECT_GT(*dialogAt, *starts.girl);
    EXPECT_TRUE(doorHeldOpen) << "the front door stays open while the three come in";
    EXPECT_TRUE(Objects()->EntranceDoor()->AutoClose()) << "on again once all are in";
    EXPECT_FALSE(Objects()->DeliveryCar()->gameObject()->activeSelf()) << "the car has driven off";
}

TEST_F(StoryScenesTest, InTheStreetCarIntroTheGirlSetsOffEightTenthsOfASecondAfterTheHero) {
    LoadHome(MetaStoryType::None);
    PlayerCharacter* hero = Objects()->PlayerCharacter();
    GirlCharacter* girl = Objects()->GirlCharacter();
    bool ended = false;
    Runner()->RunScenario(Step("S01_15_StreetCar_Intro"), [&] { ended = true; });
    // Past the walks to the spawn marks and the lines.
    dialogs->autoClose.reset();
    ASSERT_TRUE(Until([&] { return dialogs->IsOpen(); }, 20));
    const Vector3 heroAt = hero->transform()->position(), girlAt = girl->transform()->position();
    dialogs->Close();
    const float closed = Time::time();
    Starts starts;
    auto watch = [&] {
        const float t = Time::time() - closed;
        if (!starts.hero && Flat(hero->transform()->position(), heroAt) > 0.01f) starts.hero = t;
        if (!starts.girl && Flat(girl->transform()->position(), girlAt) > 0.01f) starts.girl = t;
    };
    ASSERT_TRUE(Until([&] { return ended; }, 30, watch));
    ASSERT_TRUE(starts.hero && starts.girl);
    EXPECT_NEAR(*starts.girl - *starts.hero, 0.8f, 0.05f);
}

// A story that opens the visit with the cat's scene places the cat on the scene's mark too; a story
// opening with a scene that names no cat mark leaves the cat where the home put it.
TEST_F(StoryScenesTest, TheCatIsPlacedWhenItsStoryOpensTheVisit) {
    BuyTheCatsHouse();
    const auto* cats = Resources::Load<Home::GameScenarios::Scenarios::S01_11_GeneralCatHouse_Intro>(
        "Scenarios/S01_11_GeneralCatHouse_Intro");
    ASSERT_NE(cats, nullptr);
    const Vector3 mark = cats->GetCatTransform()->position();
    LoadHome(MetaStoryType::LivingRoom_Cat_Home);
    ASSERT_NE(Objects()->Cat(), nullptr);
    EXPECT_LT(Flat(Objects()->Cat()->transform()->position(), mark), 1e-3f);
    EXPECT_LT(
        Flat(Objects()->PlayerCharacter()->transform()->position(), cats->GetPlayerTransform()->position()),
        1e-3f);
}

// Stopped half-way (another scene started, say), the opening gives the hidden hero back and the girl's
// arrival puts the yard's fence up again.
TEST_F(StoryScenesTest, AStoppedScenePutsBackWhatItHidForItsOwnSteps) {
    LoadHome(MetaStoryType::None);
    Runner()->RunScenario(Step("S01_01_Dream_Intro"), nullptr);
    Seconds(1);
    EXPECT_FALSE(Objects()->PlayerCharacter()->gameObject()->activeSelf());
    Runner()->StopCurrentScenario();
    EXPECT_TRUE(Objects()->PlayerCharacter()->gameObject()->activeSelf());

    Runner()->RunScenario(Step("S01_02_GirlArriving"), nullptr);
    ASSERT_TRUE(Until([&] { return !Objects()->LevelColliders()->activeSelf(); }, 20));
    Seconds(1);
    Runner()->StopCurrentScenario();
    EXPECT_TRUE(Objects()->LevelColliders()->activeSelf());
}

// A mark or a home object missing while a scene plays is logged and its action skipped; the scene
// goes on to its end instead of taking the home down.
TEST_F(StoryScenesTest, AMissingMarkOrHomeObjectIsLoggedAndItsActionSkipped) {
    LoadHome(MetaStoryType::None);
    Objects()->_taxi = nullptr;
    LogCapture log;
    bool ended = false;
    Runner()->RunScenario(Step("S01_02_GirlArriving"), [&] { ended = true; });
    auto* arriving = FindObjectOfType<S01_02_GirlArriving>();
    ASSERT_NE(arriving, nullptr);
    arriving->_insidePoint2 = nullptr;
    ASSERT_TRUE(Until([&] { return ended; }, 60));
    EXPECT_EQ(log.Count(LogLevel::Error, "S01_02_GirlArriving: the taxi is missing"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "S01_02_GirlArriving: the mark _insidePoint2 is missing"), 1);
    EXPECT_EQ(dialogs->shown.size(), 2u) << "both talks still come";

    ended = false;
    auto* toilet = Runner()->LoadScenario<S01_06_Toilet>("Scenarios/S01_06_Toilet");
    ASSERT_NE(toilet, nullptr);
    toilet->_way = nullptr;
    toilet->SetMetaDialogMessages(Step("S01_06_Toilet").Messages());
    Runner()->RunScenario(toilet, [&] { ended = true; });
    ASSERT_TRUE(Until([&] { return ended; }, 20));
    EXPECT_GE(log.Count(LogLevel::Error, "S01_06_Toilet: the mark _way is missing"), 1);
    EXPECT_EQ(Objects()->PlayerCharacter()->CurrentFullBodyAnimation(),
              BaseCharacter::FullBodyAnimationType::Action_Desire_To_Pee);
    ASSERT_EQ(dialogs->shown.size(), 3u);
    EXPECT_EQ(dialogs->shown.back().lines.size(), 1u) << "the step's own line";
}

}  // namespace
