// The hero on a floor with the level's stick, camera and take registry, built as the scenes have
// them: what it offers, how it walks and turns, taking and putting down, and the won level.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "characters/CharacterScene.h"
#include "characters/GameplayCamera.h"
#include "characters/Joystick.h"
#include "characters/PlayerCharacter.h"
#include "characters/TakeObject.h"
#include "foundation/GameDataManager.h"
#include "foundation/SettingsOverrideGate.h"
#include "level/InteriorPortableObject.h"
#include "level/ObjectsInteractionsHandler.h"
#include "level/PortableObjectInteractionFeedback.h"
#include "level/Updater.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/audio/HeadlessAudio.h"
#include "platform/render/MeshFilter.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/Camera.h"
#include "services/AudioScene.h"
#include "support/InterfaceTestKit.h"
#include "support/TempFolder.h"

using namespace engine;
using FullBody = BaseCharacter::FullBodyAnimationType;
using ButtonState = Joystick::GetButtonState;

namespace {

// Wide enough to hold every object of a case; the prefab's is smaller.
constexpr float kReach = 3;
// The hero walks 5 units a second: 0.1 a physics step.
constexpr float kStep = 0.02f;
// The middle of a screen 1080 wide and 1920 high, where the full-screen stick receives a tap.
constexpr Vector2 kScreenCentre{540, 960};

// What the scene holds besides the hero.
struct Level {
    // Without it the hero logs an error and the stick does not steer it.
    bool camera = true;
    // Without it the hero logs an error, and TakeOffered cannot be used because interactions has
    // nothing to point to.
    bool interactions = true;
};

// Holds one hero and what it talks to. A test calls Build, places crates, lets physics steps pass
// and then reads the hero's state or the list of offers recorded on the way.
class PlayerCharacterTest : public test::CharacterScene {
protected:
    void SetUp() override {
        CharacterScene::SetUp();
        // The data folder is switched to this test's own before the manager is reset, so a manager
        // made from here on works with that folder.
        DataFolder::Set(folder.Path());
        SettingsOverrideGate::Pass();
        GameDataManager::ResetInstance();
        Floor();
    }
    // These are process-wide, so left alone they would carry over into the next test. The store is
    // closed while the temporary folder still exists, as the fixture's members are destroyed after
    // TearDown.
    void TearDown() override {
        GameDataManager::ResetInstance();
        SettingsOverrideGate::Reset();
        KeyValueStore::CloseCurrent();
    }

    // The level's objects, then the hero at the origin facing +z with its reach trigger.
    PlayerCharacter* Build(Level level = {}) {
        // The order matters: the hero reports a missing registry or camera during Build, so both
        // have to stand before it is made.
        BuildStick();
        if (level.camera) BuildCamera();
        if (level.interactions)
            interactions = GameObject::Create("Interactions")->AddComponent<ObjectsInteractionsHandler>();
        hero = MakeCharacter<PlayerCharacter>("Hero");
        // The trigger is a child of the hero and moves with it; a crate that enters this sphere of
        // radius 3 comes within reach.
        auto* reach = GameObject::Create("Reach", hero->transform())->AddComponent<SphereCollider>();
        reach->SetIsTrigger(true);
        reach->SetCenter({0, 0.5f, 0});
        reach->SetRadius(kReach);
        // Each report is kept with its time. A null object means that nothing is on offer any more
        // and is stored as an empty name, so withdrawals show up in the list as well.
        offers = hero->PlayerHasPortableObjectNear.Subscribe([this](PortableObject* object) {
            offered.push_back({Time::time(), object ? object->gameObject()->name() : ""});
        });
        return hero;
    }

    // A full-screen stick on its own canvas, as the main scene has it.
    void BuildStick() {
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        Canvas* canvas = testing_support::CreateCanvas("StickCanvas", 0);
        RectTransform* area = testing_support::CreateRect("Joystick", canvas->transform());
        // Kept inactive until its rects are assigned, so that the Joystick wakes with them in
        // place; BuildCamera does the same for its camera.
        area->gameObject()->SetActive(false);
        area->SetAnchorMin({0, 0});
        area->SetAnchorMax({1, 1});
        area->SetSizeDelta({0, 0});
        // Zero alpha keeps the area out of sight while the Image still gives the event system
        // something to hit across the whole screen.
        area->gameObject()->AddComponent<Image>()->SetColor(Color(1, 1, 1, 0));
        RectTransform* base = testing_support::CreateRect("Stick", area, {200, 200});
        RectTransform* knob = testing_support::CreateRect("StickHandle", base, {80, 80});
        stick = area->gameObject()->AddComponent<Joystick>();
        stick->_rectTransform = area;
        stick->_stick = base;
        stick->_stickHandle = knob;
        area->gameObject()->SetActive(true);
    }

    // 45 degrees down, as the level prefab has it.
    static void BuildCamera() {
        GameObject* object = GameObject::Create("GameplayCamera");
        object->SetActive(false);
        // From 10 up and 10 back, a pitch of 45 degrees points the view straight at the origin,
        // where the hero starts.
        object->transform()->SetPositionAndRotation({0, 10, -10}, Quaternion::Euler(45, 0, 0));
        auto* camera = object->AddComponent<Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(7);
        object->AddComponent<GameplayCamera>()->_camera = camera;
        object->SetActive(true);
    }

    // A carryable crate 0.8 wide standing on the floor at (x, z), set up before it wakes.
    static PortableObject* Crate(const std::string& name, float x, float z,
                                 const std::function<void(PortableObject&)>& setUp = {}) {
        // Half of the 0.8 height, so the crate's underside rests at y 0 and it neither drops nor
        // is pushed up when it wakes.
        GameObject* object = Object(name, {x, 0.4f, z});
        object->SetActive(false);
        auto* box = object->AddComponent<BoxCollider>();
        box->SetSize({0.8f, 0.8f, 0.8f});
        Body(box, 2);
        auto* portable = object->AddComponent<PortableObject>();
        if (setUp) setUp(*portable);
        object->SetActive(true);
        return portable;
    }

    // Takes the offered object as a completed hold does.
    void TakeOffered() {
        // Gives the reach trigger time to notice the crate and the hero time to offer it; raising
        // the event before there is an offer would leave nothing to take.
        Steps(2);
        // A failed ASSERT leaves just this helper and the test carries on, so a test that relies
        // on the take should check TakenObject itself.
        ASSERT_NE(hero->HighLightedObject(), nullptr);
        interactions->ObjectReadyToTake.Raise();
        Steps(1);
    }
    // Goes past the pointer input and raises the event directly. One call holds until the next, so
    // a walk has to be ended with a zero direction.
    void Stick(Vector2 direction) { stick->DirectionUpdated.Raise(direction); }
    // The angle has no sign: it runs from 0 to 180 and does not tell a left turn from a right one.
    // It equals the yaw as long as the hero stands upright.
    float Yaw() const { return Quaternion::Angle(Quaternion::identity(), hero->transform()->rotation()); }
    std::vector<std::string> OfferedNames() const {
        std::vector<std::string> names;
        for (const auto& offer : offered) names.push_back(offer.name);
        return names;
    }

    struct Offer {
        // Game time at the moment of the report, for tests that measure a delay.
        float time;
        std::string name;
    };

    testing_support::TempFolder folder;
    LogCapture log;
    Joystick* stick = nullptr;
    ObjectsInteractionsHandler* interactions = nullptr;
    PlayerCharacter* hero = nullptr;
    std::vector<Offer> offered;
    // Declared after the list its callback writes to, and so destroyed before it.
    Subscription offers;
};

TEST_F(PlayerCharacterTest, OffersTheNearestOfTheHighestPriorityAheadElseAnywhereInReach) {
    Build();
    struct Crated {
        std::string name;
        float x, z;
        int priority;
    };
    struct Case {
        std::string what;
        std::vector<Crated> crates;
        std::string offered;
    };
    // Every crate lies inside the reach of 3. Important, at (1, 2.4), is 2.6 away and about 23
    // degrees off the hero's facing, so it still counts as ahead and wins with priority 1 over the
    // nearer crate's 0. The last case shows the other order: priority 1 behind loses to priority 0
    // ahead.
    const std::vector<Case> cases = {
        {"the nearer of two ahead", {{"Far", 0, 2.4f, 0}, {"Near", 0, 1.2f, 0}}, "Near"},
        {"priority before distance", {{"Near", 0, 1.2f, 0}, {"Important", 1, 2.4f, 1}}, "Important"},
        {"ahead before a nearer one beside", {{"Beside", 1.3f, 0, 0}, {"Ahead", 0, 2, 0}}, "Ahead"},
        {"nothing ahead: the nearest, behind", {{"Behind", 0, -1.3f, 0}, {"Left", -2.2f, 0, 0}}, "Behind"},
        {"nothing ahead: priority, behind", {{"Behind", 0, -1.3f, 0}, {"Left", -2.2f, 0, 1}}, "Left"},
        {"one ahead before a higher priority behind",
         {{"Ahead", 0, 1.2f, 0}, {"Behind", 0, -1.3f, 1}},
         "Ahead"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<PortableObject*> crates;
        for (const Crated& crate : c.crates)
            crates.push_back(Crate(crate.name, crate.x, crate.z,
                                   [&](PortableObject& o) { o._priority = crate.priority; }));
        Steps(2);
        ASSERT_NE(hero->HighLightedObject(), nullptr);
        EXPECT_EQ(hero->HighLightedObject()->gameObject()->name(), c.offered);
        for (PortableObject* crate : crates) {
            // The highlight has to be on for the offered crate and off for the others, so a
            // feedback left on by an earlier choice is caught too.
            bool shown = crate->gameObject()->name() == c.offered;
            EXPECT_EQ(crate->InteractionFeedback()->IsInteract(), shown) << crate->gameObject()->name();
            Destroy(crate->gameObject());
        }
        // The crates go at the end of the frame; the empty offer afterwards shows that nothing is
        // left over to spoil the next case.
        Steps(1);
        EXPECT_EQ(hero->HighLightedObject(), nullptr);
    }
}

TEST_F(PlayerCharacterTest, AnOfferedObjectThatGoesAwayIsReplacedAtTheNextFrameAndReported) {
    Build();
    PortableObject* near = Crate("Near", 0, 1.2f);
    PortableObject* far = Crate("Far", 0, 2.4f);
    Steps(2);
    ASSERT_EQ(hero->HighLightedObject(), near);

    // Destroyed at the end of this frame; the next frame offers the other one.
    Destroy(near->gameObject());
    Steps(2);
    EXPECT_EQ(hero->HighLightedObject(), far);
    far->gameObject()->SetActive(false);
    // Switching off works at once, so one step is enough here where the destroyed crate needed
    // two.
    Steps(1);
    EXPECT_EQ(hero->HighLightedObject(), nullptr);
    // Back on, it comes within reach again as it appears.
    far->gameObject()->SetActive(true);
    Steps(2);
    EXPECT_EQ(hero->HighLightedObject(), far);
    // There is no empty name between Near and Far: a replacement is reported by itself, and the
    // empty one comes when nothing is left.
    EXPECT_EQ(OfferedNames(), (std::vector<std::string>{"Near", "Far", "", "Far"}));
}

TEST_F(PlayerCharacterTest, ACarryingHeroOffersNothingAndSaysSoOnce) {
    Build();
    int takes = 0;
    Subscription taking = PlayerCharacterServices::PlayerTakeObject.Subscribe([&] { ++takes; });
    std::vector<std::string> inReach;
    // This event tells of objects entering reach, whether or not they are the one offered, which
    // is why Other appears in it and not among the offers.
    Subscription reaching = PlayerCharacterServices::ObjectCanBeTaken.Subscribe(
        [&](PortableObject* object) { inReach.push_back(object->gameObject()->name()); });
    PortableObject* crate = Crate("Crate", 0, 1.2f);
    Crate("Other", 1.2f, 0);
    TakeOffered();
    EXPECT_EQ(inReach, (std::vector<std::string>{"Crate", "Other"}));
    // Ten idle steps would bring out a hero that repeats its empty offer while carrying.
    Steps(10);
    EXPECT_EQ(hero->TakenObject(), crate);
    EXPECT_EQ(crate->Owner(), hero);
    EXPECT_EQ(takes, 1);
    EXPECT_EQ(stick->ButtonState(), ButtonState::ReadyToPut);
    EXPECT_EQ(hero->HighLightedObject(), nullptr);
    EXPECT_EQ(OfferedNames(), (std::vector<std::string>{"Crate", ""}));
    // Starts out non-null to show that a failed search clears the caller's pointer and does not
    // leave the old value in it.
    PortableObject* found = crate;
    EXPECT_FALSE(hero->NearestPortableObject(found));
    EXPECT_EQ(found, nullptr);

    // The tap puts it down; it is back in reach and offered again.
    stick->PutPressed.Raise();
    // Other stayed in reach all along and is not announced again; the crate left it while carried
    // and is.
    Steps(2);
    EXPECT_EQ(hero->TakenObject(), nullptr);
    EXPECT_EQ(crate->Owner(), nullptr);
    EXPECT_EQ(stick->ButtonState(), ButtonState::ReadyToGet);
    EXPECT_EQ(hero->HighLightedObject(), crate);
    EXPECT_EQ(inReach, (std::vector<std::string>{"Crate", "Other", "Crate"})) << "in reach again once down";
}

TEST_F(PlayerCharacterTest, AnyDeflectionWalksAtFullSpeedRelativeToTheCameraAndAReleaseStopsAtOnce) {
    Build();
    struct Case {
        Vector2 deflection;
        // The distance covered in one second at speed 5. For (-0.3, -0.3) the tilt scales z by
        // 0.7071, giving (-0.3, -0.2121) with length 0.3674; divided by that and multiplied by 5
        // it becomes (-4.0825, -2.8868).
        Vector3 walked;
    };
    // The camera looks along +z, 45 degrees down: up the screen is +z, right is +x, and a diagonal
    // of the stick is foreshortened along z by the camera's tilt before it is made unit length.
    const std::vector<Case> cases = {
        {{0.01f, 0}, {5, 0, 0}},
        {{0, 1}, {0, 0, 5}},
        {{-0.3f, -0.3f}, {-4.0825f, 0, -2.8868f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.deflection.x << ", " << c.deflection.y);
        // The hero goes on from where the last case left it, so the walk is measured as a
        // difference.
        Vector3 from = hero->transform()->position();
        Stick(c.deflection);
        // 50 steps of 0.02 s make the one second that the expected distances are given for.
        Steps(50);
        Vector3 walked = hero->transform()->position() - from;
        EXPECT_NEAR(walked.x, c.walked.x, 0.05f);
        EXPECT_NEAR(walked.z, c.walked.z, 0.05f);
        EXPECT_NEAR(hero->transform()->position().y, 0, 0.01f);
        Vector3 heading = hero->transform()->forward();
        EXPECT_NEAR(Vector3::Angle(heading, c.walked.normalized()), 0, 2) << "it turned to where it walks";

        Stick(Vector2::zero());
        // Read right after the release and before another step, so even a single step of slowing
        // down, up to 0.1 long, would show.
        Vector3 stopped = hero->transform()->position();
        Steps(1);
        EXPECT_NEAR((hero->transform()->position() - stopped).magnitude(), 0, 1e-3f);
    }
}

TEST_F(PlayerCharacterTest, CarryingTheHeroTurnsOnlyWithAStaticHandHeldObject) {
    Build();
    for (bool handHeldStatic : {false, true}) {
        SCOPED_TRACE(handHeldStatic ? "static hand-held" : "ordinary");
        // Facing +z again puts the crate, placed 1.2 further along z, straight ahead, and lets Yaw
        // count from zero in both cases.
        hero->transform()->SetRotation(Quaternion::identity());
        Vector3 at = hero->transform()->position();
        PortableObject* crate =
            Crate("Crate", at.x, at.z + 1.2f, [&](PortableObject& o) { o._handHeldStatic = handHeldStatic; });
        TakeOffered();
        ASSERT_EQ(hero->TakenObject(), crate);
        Stick({1, 0});
        // Half a second at 5 units a second is 2.5, so more than 2 leaves some room for the start.
        Steps(25);
        EXPECT_GT(hero->transform()->position().x - at.x, 2) << "it walks either way";
        if (handHeldStatic) {
            // Walking along +x is a full turn of 90 degrees; 60 is enough to tell turning from not
            // turning.
            EXPECT_GT(Yaw(), 60);
        } else {
            EXPECT_NEAR(Yaw(), 0, 0.5f);
        }
        Stick(Vector2::zero());
        // Put down before it is destroyed, so the hero is not left holding an object that is gone.
        hero->Put();
        Destroy(crate->gameObject());
        Steps(2);
    }
}

TEST_F(PlayerCharacterTest, WhileCarryingTheArmsAndTheMopColliderFollowTheObject) {
    Build();
    auto* mop = GameObject::Create("Mop", hero->transform())->AddComponent<BoxCollider>();
    hero->_mopCollider = mop;
    using Top = BaseCharacter::TopAnimationType;
    struct Case {
        Top arms;
        PlayerCharacter::CustomCollider collider;
    };
    const Case cases[] = {
        {Top::Carry, PlayerCharacter::CustomCollider::None},
        {Top::Cleaning, PlayerCharacter::CustomCollider::Mop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.arms));
        // The crate itself carries both choices, the arm pose and the extra collider, and the hero
        // takes them over with it.
        PortableObject* crate = Crate("Crate", 0, 1.2f, [&](PortableObject& o) {
            o._topAnimationType = c.arms;
            o._characterCustomCollider = c.collider;
        });
        TakeOffered();
        ASSERT_EQ(hero->TakenObject(), crate);
        EXPECT_EQ(hero->CurrentTopAnimation(), c.arms);
        EXPECT_EQ(mop->enabled(), c.collider == PlayerCharacter::CustomCollider::Mop);
        hero->Put();
        // Checked without a step in between: Put itself must restore the arms and switch the mop
        // collider off.
        EXPECT_EQ(hero->CurrentTopAnimation(), Top::Normal);
        EXPECT_FALSE(mop->enabled());
        Destroy(crate->gameObject());
        Steps(2);
    }
}

TEST_F(PlayerCharacterTest, AnObjectThatTakesItselfIsAnnouncedAgainASecondAfterAPut) {
    Build();
    for (bool autoTake : {false, true}) {
        SCOPED_TRACE(autoTake ? "takes itself" : "needs a hold");
        PortableObject* crate = Crate("Crate", 0, 1.2f, [&](PortableObject& o) { o._autoTake = autoTake; });
        if (autoTake) {
            // 40 steps are 0.8 s, which covers the offer and the half second of waiting.
            Steps(40);  // offered, and taken by itself after its half second
        } else {
            TakeOffered();
        }
        ASSERT_EQ(hero->TakenObject(), crate);
        // Cleared while the crate is in hand, which drops the offers made before and during the
        // take, so the first entry is the first offer after the put.
        offered.clear();
        float put = Time::time();
        stick->PutPressed.Raise();
        // 1.2 s, just long enough to take in the repeat expected 1.1 s after the put.
        Steps(60);
        ASSERT_GE(offered.size(), 1u);
        EXPECT_EQ(offered[0].name, "Crate") << "offered again as soon as it is down";
        if (autoTake) {
            ASSERT_GE(offered.size(), 2u);
            EXPECT_EQ(offered[1].name, "Crate");
            EXPECT_NEAR(offered[1].time - put, 1.1f, kStep);
        } else {
            // An object that needs a hold must not be announced a second time in the same span.
            EXPECT_EQ(offered.size(), 1u);
        }
        hero->DropPortableObject();
        Destroy(crate->gameObject());
        Steps(2);
    }
}

TEST_F(PlayerCharacterTest, AWinWhileCarryingDropsTheObjectAndDancesWithAWiderCapsule) {
    testing_audio::BuildDirector();
    testing_audio::BuildPlayer();
    Build();
    PortableObject* crate = Crate("Crate", 0, 1.2f);
    TakeOffered();
    Stick({0, 1});
    Steps(5);
    // Forgets the sounds of the take and the walk, so the count starts with the win.
    HeadlessAudio::Clear();

    hero->OnSceneCompleted();
    EXPECT_EQ(hero->TakenObject(), nullptr);
    EXPECT_EQ(crate->Owner(), nullptr);
    EXPECT_EQ(stick->ButtonState(), ButtonState::ReadyToGet);
    EXPECT_EQ(HeadlessAudio::CountOf("Sounds/DropObject"), 1);
    // The dance may be any from 01 to 09, so its number is checked against the ends of that range
    // and kept to show later that the hero stays with the same one.
    int dance = static_cast<int>(hero->CurrentFullBodyAnimation());
    EXPECT_GE(dance, static_cast<int>(FullBody::Action_Dance_01));
    EXPECT_LE(dance, static_cast<int>(FullBody::Action_Dance_09));

    // It stands and no longer listens to the stick.
    Vector3 at = hero->transform()->position();
    Stick({1, 0});
    // After half a second the capsule should be part of the way to its full radius; 26 more steps
    // bring the time to 1.02 s, when it has to be exactly 1.
    Steps(25);
    float radius = hero->CharacterController()->CapsuleCollider()->radius();
    EXPECT_GT(radius, 0.4f);
    EXPECT_LT(radius, 1);
    Steps(26);
    EXPECT_NEAR(hero->CharacterController()->CapsuleCollider()->radius(), 1, 1e-4f);
    EXPECT_NEAR((hero->transform()->position() - at).magnitude(), 0, 0.05f);
    EXPECT_EQ(hero->CurrentFullBodyAnimation(), static_cast<FullBody>(dance));
    // There is nothing left to put down, so the press must not play the drop sound a second time.
    stick->PutPressed.Raise();
    EXPECT_EQ(HeadlessAudio::CountOf("Sounds/DropObject"), 1);
}

TEST_F(PlayerCharacterTest, WithoutTheTakeRegistryOrTheCameraTheHeroSaysSoAndGetsByWithoutThem) {
    struct Case {
        Level level;
        int errors;
    };
    const std::vector<Case> cases = {
        {{.camera = false, .interactions = true}, 1},
        {{.camera = true, .interactions = false}, 1},
        {{.camera = false, .interactions = false}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "camera " << c.level.camera << ", interactions " << c.level.interactions);
        log.Clear();
        // Loading the scene clears away the previous case's hero, stick and registry. The floor
        // from SetUp goes too, so it has to be laid again before Build.
        SceneManager::LoadScene("Main", LoadSceneMode::Single);
        Floor();
        Build(c.level);
        EXPECT_EQ(log.Count(LogLevel::Error, "take interaction"), c.level.interactions ? 0 : 1);
        EXPECT_EQ(log.Count(LogLevel::Error, "gameplay camera"), c.level.camera ? 0 : 1);
        // The total is checked besides the two messages, so an additional error of some other kind
        // fails the case.
        EXPECT_EQ(log.Count(LogLevel::Error), c.errors);

        // It still offers; without a camera the stick does not steer it.
        PortableObject* crate = Crate("Crate", 0, 1.2f);
        Stick({1, 0});
        // Ten steps of 0.1 move a steered hero to x 1. The crate at (0, 1.2) is then about 1.56
        // away, still within the reach of 3, so it is on offer in all three cases.
        Steps(10);
        EXPECT_EQ(hero->HighLightedObject(), crate);
        float walked = hero->transform()->position().x;
        EXPECT_NEAR(walked, c.level.camera ? 1 : 0, 0.05f);
        Stick(Vector2::zero());
    }
}

// The look shop shows a copy of the hero in its own view while the house plays on below it.
TEST_F(PlayerCharacterTest, AHeroInAnInterfaceViewLeavesTheStickAndTheTakesToThePlayingHero) {
    Build();
    // Copied while inactive, the copy is inactive as well and can be marked as an interface hero
    // before it wakes. Marked afterwards, it would already have woken as a playing one.
    hero->gameObject()->SetActive(false);
    GameObject* copy = Instantiate(*hero->gameObject());
    hero->gameObject()->SetActive(true);
    auto* shown = copy->GetComponent<PlayerCharacter>();
    shown->_isUIPlayer = true;
    // Far from the playing hero, so the two cannot touch, and at a known place from which it must
    // not walk.
    copy->transform()->SetPosition({20, 0, 0});
    log.Clear();
    copy->SetActive(true);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    // Had the copy registered with the stick on waking, it would have replaced the playing hero
    // here.
    EXPECT_EQ(stick->CurrentPlayer(), hero);

    Stick({1, 0});
    Steps(10);
    Stick(Vector2::zero());
    EXPECT_NEAR(hero->transform()->position().x, 1, 0.05f);
    EXPECT_NEAR(shown->transform()->position().x, 20, 0.01f);

    // Even without a take interaction in its scene it reports nothing missing.
    Destroy(copy);
    Destroy(interactions->gameObject());
    // Lets both destructions take effect, so the second copy really wakes in a scene with no
    // registry.
    Steps(1);
    hero->gameObject()->SetActive(false);
    copy = Instantiate(*hero->gameObject());
    copy->GetComponent<PlayerCharacter>()->_isUIPlayer = true;
    log.Clear();
    copy->SetActive(true);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(PlayerCharacterTest, ALevelThatStartsWithAnObjectHasTheHeroCarryingItUntilTheFirstTap) {
    Build();
    int takes = 0;
    Subscription taking = PlayerCharacterServices::PlayerTakeObject.Subscribe([&] { ++takes; });
    PortableObject* crate = Crate("Crate", 0, 1.2f);
    // Wired up while inactive, since the component needs both the hero and the crate by the time
    // it starts.
    GameObject* starter = GameObject::Create("TakeObject");
    starter->SetActive(false);
    auto* take = starter->AddComponent<TakeObject>();
    take->_playerCharacter = hero;
    take->_portableObject = crate;
    starter->SetActive(true);
    // No offer and no hold come first: a single step after the starter wakes, the crate is in
    // hand.
    Steps(1);
    EXPECT_EQ(hero->TakenObject(), crate);
    EXPECT_EQ(stick->ButtonState(), ButtonState::ReadyToPut);
    EXPECT_EQ(takes, 0) << "the hero's take event is not raised on this path";

    // A real tap through the event system, unlike the raised PutPressed of the other tests, so the
    // stick's own recognising of a tap is covered too.
    testing_support::Tap(engine, kScreenCentre);
    EXPECT_EQ(hero->TakenObject(), nullptr);
    EXPECT_EQ(crate->Owner(), nullptr);
    EXPECT_EQ(stick->ButtonState(), ButtonState::ReadyToGet);
}

// Stands in for an elastic rope bent around the furniture: pulls it the same way every physics
// step, before the hero reads the pull.
class SteadyPull : public Behaviour {
public:
    static constexpr int kFixedUpdateOrder = -100;
    void FixedUpdate() override {
        // The furniture is assigned after the component is added, so until then there is nothing
        // to pull.
        if (furniture)
            furniture->AddForceAtPosition(pull, furniture->transform()->position(), ForceMode::Impulse);
    }
    Ref<InteriorPortableObject> furniture;
    Vector3 pull;
};

// Adds furniture that is dragged along, not lifted: the hero is joined to it, and what pulls on it
// decides what letting go does.
class HeroDragTest : public PlayerCharacterTest {
protected:
    // A 1 m trolley 1.5 m ahead of the hero, cleared by its Updater every step, and the hero's arrow.
    InteriorPortableObject* BuildTrolley() {
        Build();
        arrow = GameObject::Create("ForceArrow", hero->transform())->transform();
        hero->_forceArrow = arrow;
        // Half of the 0.6 height, so the trolley stands on the floor at y 0.
        GameObject* object = Object("Trolley", {0, 0.3f, 1.5f});
        object->SetActive(false);
        // The mesh has the collider's measures, so both give the same sides for the hero to be
        // placed against.
        object->AddComponent<MeshFilter>()->SetSharedMesh(
            Meshes::Build("DragTrolley", {{"Cube", {}, {1, 0.6f, 1}}}));
        Body(object->AddComponent<BoxCollider>(), 40);
        object->GetComponent<BoxCollider>()->SetSize({1, 0.6f, 1});
        auto* trolley = object->AddComponent<InteriorPortableObject>();
        trolley->_objectType = InteriorPortableObjectType::Trolley;
        // Clears the gathered pull between steps. Without that the rope test's 0.3 would add up to
        // 1.5 over its five steps and the arrow would not stay at half its range.
        trolley->_takeHelpers.emplace_back(object->AddComponent<Updater>());
        object->SetActive(true);
        return trolley;
    }

    Transform* arrow = nullptr;
};

TEST_F(HeroDragTest, TheHeroPushesFurnitureAtTheFurnituresSpeedAndLettingGoWithoutAPullKeepsIt) {
    InteriorPortableObject* trolley = BuildTrolley();
    // The trolley's centre is at z 1.5 and it is 1 deep, so its near side is at z 1 and a hero
    // standing 0.5 from that ends up at z 0.5.
    TakeOffered();
    ASSERT_EQ(hero->TakenObject(), trolley);
    // Put at the trolley's near side, 0.5 beyond it, facing it; the visible body steps up to it.
    EXPECT_TRUE(Approximately(hero->transform()->position(), {0, 0, 0.5f}, 1e-3f));
    EXPECT_TRUE(Approximately(hero->AnimatorTransform()->localPosition(), {0, 0, 0.3f}));
    EXPECT_EQ(hero->CurrentTopAnimation(), BaseCharacter::TopAnimationType::Carry);

    Stick({0, 1});
    Steps(50);
    float pushed = trolley->transform()->position().z;
    // It started at z 1.5, so it has to cover more than 1.5 within the second.
    EXPECT_GT(pushed, 3);
    // Capped at 3 before each step's push of 30 x 0.02 lands.
    EXPECT_LT(trolley->Rigidbody()->velocity().magnitude(), 3.6f);
    EXPECT_GT(hero->transform()->position().z, 2) << "the joint pulls the hero along";
    EXPECT_FALSE(arrow->gameObject()->activeSelf());

    // No rope pulls: releasing the stick keeps the furniture in hand.
    Stick(Vector2::zero());
    // Time for a throw or a drop to happen if the release caused one.
    Steps(5);
    EXPECT_EQ(hero->TakenObject(), trolley);
    hero->Put();
    // Taking moved the visible body 0.3 forward from the hero's own position; putting down has to
    // undo that, or the shift would stay.
    EXPECT_TRUE(Approximately(hero->AnimatorTransform()->localPosition(), Vector3::zero()));
}

TEST_F(HeroDragTest, WhileTheRopePullsTheArrowShowsItAndLettingGoThrowsTheFurnitureAlongIt) {
    InteriorPortableObject* trolley = BuildTrolley();
    TakeOffered();
    // Made after the take, so the hero already has hold of the trolley when the first pull comes.
    auto* rope = GameObject::Create("Rope")->AddComponent<SteadyPull>();
    rope->furniture = trolley;
    // Away from the hero, who stands towards -z.
    rope->pull = {0, 0, 0.3f};
    // The hero pulls back against the rope, and the trolley must stay in hand as long as the stick
    // is held.
    Stick({0, -1});
    Steps(5);
    ASSERT_EQ(hero->TakenObject(), trolley);
    EXPECT_TRUE(arrow->gameObject()->activeSelf());
    // 0.3 gathered: half-way to the full width, 0.6 long, along +z, under the trolley.
    EXPECT_NEAR(arrow->localScale().x, 1.6f, 1e-3f);
    EXPECT_NEAR(arrow->localScale().z, 0.6f, 1e-3f);
    EXPECT_TRUE(Approximately(arrow->forward(), {0, 0, 1}, 1e-3f));
    EXPECT_NEAR(arrow->position().y, 0, 1e-4f);
    // The camera stops following for as long as the rope is being stretched.
    EXPECT_TRUE(GameplayCamera::Instance()->FollowPaused());

    Stick(Vector2::zero());
    // One step is enough: the release lets go of the trolley and throws it within the same step.
    Steps(1);
    EXPECT_EQ(hero->TakenObject(), nullptr);
    EXPECT_FALSE(arrow->gameObject()->activeSelf());
    Vector3 velocity = trolley->Rigidbody()->velocity();
    // Far above the 3 that caps pushing, so the cap must no longer apply once the trolley is let
    // go. The speed lies along +z, as the pull did, with next to nothing sideways.
    EXPECT_NEAR(velocity.z, 40, 1);
    EXPECT_NEAR(velocity.x, 0, 0.1f);
}

}  // namespace
