// The story's scripted scenes of the five kinds, played in the authored house with their authored
// templates: each kind once with its timing, the members' differences as one table, the skip of every
// skippable member, and the marks of every walk on the walkers' floor.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "characters/GameplayCamera.h"
#include "home/HousePart.h"
#include "home/HouseRoom.h"
#include "home/IGirlTransformScenario.h"
#include "home/IPlayerTransformScenario.h"
#include "home/ISkippable.h"
#include "home/scenarios/StartMarksIntroScenario.h"
#include "platform/Log.h"
#include "platform/Quaternion.h"
#include "platform/navigation/NavMesh.h"
#include "platform/render/ParticleSystem.h"
#include "screens/ScenarioKindsFixture.h"

using namespace engine;

namespace {

// The frame length in game seconds. The tests can see a change only between frames, so their
// timing tolerances are written as multiples of it.
constexpr float kFrame = testing_support::ScenarioKindsFixture::kFrame;
// Speaker 0 comes out of Texts as the hero and speaker 2 as the girl, so this reads "Hero: Look!",
// "Girl: Nice.".
const char* kTwoLines = R"([{"_message": "Look!", "_speaker": 0}, {"_message": "Nice.", "_speaker": 2}])";

// Flattens each line to "Speaker: message", so that speaker, wording and order are compared in one
// go. Any speaker other than the girl is prefixed as the hero.
std::vector<std::string> Texts(const std::vector<MetaDialogMessage>& lines) {
    std::vector<std::string> texts;
    for (const MetaDialogMessage& line : lines)
        texts.push_back((line.Speaker() == CharacterType::Girl ? "Girl: " : "Hero: ") + line.Message());
    return texts;
}

// Measures on the floor plane only, since the height difference is dropped first. With the default
// reach, an offset of (0.2, 1, 0.2) has a length of about 0.28 and still counts as on the mark.
bool On(const Transform* character, const Transform* mark, float reach = 0.3f) {
    Vector3 d = character->position() - mark->position();
    d.y = 0;
    return d.magnitude() < reach;
}

// Compares the whole rotation and not only the heading, so a character tilted by a degree or more
// would not count as facing either.
bool Facing(const Transform* character, const Transform* mark) {
    return Quaternion::Angle(character->rotation(), mark->rotation()) < 1.0f;
}

// Adds to the fixture a way to start a scene and see its end callback. A test plays a scene, ticks
// frames until the recorded dialog opens, closes it, and then expects `ended`, because a scene
// with lines does not finish while its dialog is open.
class ScenarioKindsTest : public testing_support::ScenarioKindsFixture {
protected:
    // Plays the step's scene; `ended` turns true when the runner calls back.
    void Play(const MetaStoryStepData& step) {
        // Must come before the run: a pre-story scene calls back inside RunScenario, and clearing
        // the flag afterwards would lose that.
        ended = false;
        Runner()->RunScenario(step, [this] { ended = true; });
    }
    // The lines of the first showing since `from`, closing it; empty when none opened in `limit` s.
    std::optional<std::vector<std::string>> Spoken(std::size_t from, float limit) {
        // `from` is the number of showings counted before the scene was played. Until checks
        // before it ticks, so a dialog that opened during Play itself is found without a frame
        // passing. A scene that never speaks uses up the whole `limit`.
        if (!Until([&] { return dialogs->shown.size() > from; }, limit)) return std::nullopt;
        // Only the first new showing is read. The texts are taken before Close, which lets the
        // scene go on.
        std::vector<std::string> texts = Texts(dialogs->shown[from].lines);
        dialogs->Close();
        return texts;
    }

    // Reset by Play. A test that calls the runner directly relies on the initial false or resets
    // the flag itself.
    bool ended = false;
};

TEST_F(ScenarioKindsTest, AnIntroWalksTheCastToItsMarksTurnsThemWaitsHalfASecondAndSpeaksTheStepsLines) {
    LoadHome();
    const std::string id = "S01_03_FlowersPresent_Intro";
    Transform* heroMark = Mark(id, "HeroMoveTargetPoint");
    Transform* girlMark = Mark(id, "GirlMoveTargetPoint");
    ASSERT_NE(heroMark, nullptr);
    ASSERT_NE(girlMark, nullptr);
    // Where the story puts them when it opens with this scene.
    Hero()->transform()->SetPositionAndRotation(Mark(id, "HeroMoveStartPoint")->position(), {});
    Girl()->transform()->SetPositionAndRotation(Mark(id, "GirlMoveStartPoint")->position(), {});
    Frame();

    Play(Step(id, kTwoLines));
    // Each holds the first moment its condition was met and stays empty if that never happened,
    // which the test asserts before reading them.
    std::optional<float> arrived, turned;
    const bool opened = Until(
        [&] {
            // The predicate runs once before each frame, so the recorded times are exact to a
            // frame. Arrival means that both are within reach of their marks, which can be
            // slightly before they come to a stop.
            const float now = Time::time();
            const bool there = On(Hero()->transform(), heroMark) && On(Girl()->transform(), girlMark);
            if (there && !arrived) arrived = now;
            // Turning counts only while both also stand on their marks, so facing the right way
            // during the walk does not set the time too early.
            if (there && Facing(Hero()->transform(), heroMark) && Facing(Girl()->transform(), girlMark) &&
                !turned)
                turned = now;
            return dialogs->IsOpen();
        },
        20);
    ASSERT_TRUE(opened);
    ASSERT_TRUE(arrived && turned);
    EXPECT_GT(*arrived, 1.0f) << "they walked there";
    // Equal times are allowed: a cast that arrives already facing the right way gets both times in
    // the same check.
    EXPECT_LE(*arrived, *turned);
    // The pause is measured from the observed end of the turn, so it may be off by a couple of
    // frames: 2.5 / 60 is about 0.04, which accepts roughly 0.46 to 0.54 seconds.
    EXPECT_NEAR(dialogs->shown[0].opened - *turned, 0.5f, 2.5f * kFrame);
    EXPECT_EQ(Texts(dialogs->shown[0].lines), (std::vector<std::string>{"Hero: Look!", "Girl: Nice."}));
    EXPECT_TRUE(Facing(Hero()->transform(), heroMark));
    EXPECT_TRUE(Facing(Girl()->transform(), girlMark));

    Seconds(0.5f);
    EXPECT_FALSE(ended) << "the scene waits for the dialog to close";
    // The scene may take one frame to notice the closed dialog, so the callback is expected only
    // after the next tick.
    dialogs->Close();
    Frame();
    EXPECT_TRUE(ended);
    EXPECT_EQ(dialogs->shown.size(), 1u);
}

TEST_F(ScenarioKindsTest, AnIntroWhoseCastStandsOnItsMarksStillTurnsWaitsAndSpeaks) {
    LoadHome();
    Transform* heroMark = Mark("S01_20_Fireplace_Intro", "HeroTargetPoint");
    Transform* girlMark = Mark("S01_20_Fireplace_Intro", "GirlTargetPoint");
    ASSERT_NE(heroMark, nullptr);
    // Standing exactly on the marks takes the walk out of the timing, which leaves only the turn
    // and the pause.
    Hero()->transform()->SetPositionAndRotation(heroMark->position(), Quaternion::Euler(0, 180, 0));
    Girl()->transform()->SetPositionAndRotation(girlMark->position(), Quaternion::Euler(0, 180, 0));
    // Switched off beforehand so that the check at the end proves the scene switched it on.
    Objects()->FireplaceSmokeFx()->SetActive(false);
    Frame();

    Play(Step("S01_20_Fireplace_Intro", kTwoLines));
    // Play ticks no frame, so this is still the moment the scene began. The expected delay is 180
    // / 300 = 0.6 seconds of turning plus 0.5 of pause, 1.1 in all, give or take four frames.
    const float start = Time::time();
    ASSERT_TRUE(Until([&] { return dialogs->IsOpen(); }, 5));
    // Half a turn at the turning rate, then the pause.
    EXPECT_NEAR(dialogs->shown[0].opened - start, 180.0f / 300 + 0.5f, 4 * kFrame);
    EXPECT_TRUE(Facing(Hero()->transform(), heroMark));
    EXPECT_FALSE(Objects()->FireplaceSmokeFx()->activeSelf()) << "the smoke starts once they have spoken";
    dialogs->Close();
    Frame();
    EXPECT_TRUE(ended);
    EXPECT_TRUE(Objects()->FireplaceSmokeFx()->activeSelf());
}

TEST_F(ScenarioKindsTest, AnOutroPausesTwoAndAHalfSecondsPutsTheHeroAtEaseAndSpeaks) {
    LoadHome();
    // A gesture other than Normal has to be running, or the return to Normal could not be seen.
    Hero()->SetFullBodyAnimation(BaseCharacter::FullBodyAnimationType::Gesture_Happy);
    Play(Step("S01_03_FlowersPresent_Outro", R"([{"_message": "Lovely.", "_speaker": 2}])"));
    const float start = Time::time();
    // Stops three frames short of the pause: 2.45 seconds, which is 147 frames. The checks that
    // follow show that nothing has happened by then, neither the dialog nor the change of
    // animation.
    Seconds(2.5f - 3 * kFrame);
    EXPECT_TRUE(dialogs->shown.empty());
    EXPECT_EQ(Hero()->CurrentFullBodyAnimation(), BaseCharacter::FullBodyAnimationType::Gesture_Happy);
    // About three frames of the pause are left, and 0.2 seconds allows twelve.
    ASSERT_TRUE(Until([&] { return dialogs->IsOpen(); }, 0.2f));
    EXPECT_NEAR(dialogs->shown[0].opened - start, 2.5f, 1.5f * kFrame);
    EXPECT_EQ(Hero()->CurrentFullBodyAnimation(), BaseCharacter::FullBodyAnimationType::Normal);
    EXPECT_EQ(Texts(dialogs->shown[0].lines), std::vector<std::string>{"Girl: Lovely."});
    dialogs->Close();
    Frame();
    EXPECT_TRUE(ended);
}

TEST_F(ScenarioKindsTest, AnAlertOutroPoofsAtThePropPlusItsOffsetHidesItAndSpeaksHalfASecondLater) {
    LoadHome();
    GameObject* fire = Objects()->FireAlert();
    // The alert must be showing first, so that hiding it is a visible change.
    fire->SetActive(true);
    Play(Step("S01_10_FireAlert_Outro", kTwoLines));
    const float start = Time::time();
    // No frame has passed since Play, so the puff and the hiding of the prop have to happen within
    // the call that starts the scene.
    ASSERT_EQ(Puffs(), 1);
    EXPECT_LT(Vector3::Distance(LastPuffPosition(), fire->transform()->position() + Vector3{0, 1.25f, 0}),
              1e-4f);
    EXPECT_FALSE(fire->activeSelf());
    // Two frames short of the half second, 28 frames in all, to show that the lines do not come
    // early.
    Seconds(0.5f - 2 * kFrame);
    EXPECT_TRUE(dialogs->shown.empty());
    ASSERT_TRUE(Until([&] { return dialogs->IsOpen(); }, 0.2f));
    EXPECT_NEAR(dialogs->shown[0].opened - start, 0.5f, 1.5f * kFrame);
    EXPECT_EQ(Texts(dialogs->shown[0].lines), (std::vector<std::string>{"Hero: Look!", "Girl: Nice."}));
    dialogs->Close();
    Frame();
    EXPECT_TRUE(ended);
    // Puffs are never removed in this fixture, so a second one at any point of the scene would
    // still be counted here.
    EXPECT_EQ(Puffs(), 1);
}

TEST_F(ScenarioKindsTest, APreStorySetsItsPropUpInOneStep) {
    LoadHome();
    GameObject* water = Objects()->WaterAccident();
    // The accident must not be showing yet, or the scene switching it on would prove nothing.
    ASSERT_FALSE(water->activeSelf());
    Play(Step("S01_07_BathroomAccident_PreStory"));
    EXPECT_TRUE(ended) << "no frame passes";
    EXPECT_TRUE(water->activeSelf());
    // The runner is already free when RunScenario returns, so another scene could start in the
    // same frame.
    EXPECT_FALSE(Runner()->IsRunning());
    EXPECT_TRUE(dialogs->shown.empty());
}

TEST_F(ScenarioKindsTest, ARoomUnlockWalksAndTurnsTheCastThenOpensTheRoomAndOnlyThenSpeaksItsTwoLines) {
    LoadHome();
    const std::string id = "R_Unlock_Kitchen";
    Transform* heroMark = Mark(id, "HeroMoveTargetPoint");
    Transform* girlMark = Mark(id, "GirlMoveTargetPoint");
    HouseRoom* kitchen = nullptr;
    for (HouseRoom* room : FindObjectsOfType<HouseRoom>())
        if (room->RoomType() == RoomType::Kitchen) kitchen = room;
    ASSERT_NE(kitchen, nullptr);
    // The kitchen has to start locked, or the unlock after the walk could not be told from its
    // earlier state.
    ASSERT_FALSE(kitchen->IsUnlocked());
    // The point that opens the kitchen has been earned.
    HomeHandler::Instance()->HouseRoomsHandler().SetPointsToUnlockRooms(3);

    // The step carries no lines of its own, so the two lines shown later must come from the scene.
    Play(Step(id));
    // Read after Play, so that only puffs which appear in later frames count as the room opening.
    const int puffsBefore = Puffs();
    std::optional<float> turned, puffed;
    bool castReadyAtPuff = false;
    ASSERT_TRUE(Until(
        [&] {
            // Position and facing of both characters are taken together, in the same check that
            // looks for the puff, so the two can be compared within one frame.
            const bool ready = On(Hero()->transform(), heroMark) && On(Girl()->transform(), girlMark) &&
                               Facing(Hero()->transform(), heroMark) && Facing(Girl()->transform(), girlMark);
            if (ready && !turned) turned = Time::time();
            // Keeps the cast's state at the first sight of the puff. A room that opened during the
            // walk would leave castReadyAtPuff false even though the cast gets ready later.
            if (Puffs() > puffsBefore && !puffed) {
                puffed = Time::time();
                castReadyAtPuff = ready;
            }
            return dialogs->IsOpen();
        },
        30));
    ASSERT_TRUE(turned && puffed);
    EXPECT_TRUE(castReadyAtPuff) << "the room opens once the cast stands turned on its marks";
    // The unlock routine's tail after the puff, then the lines at once.
    EXPECT_NEAR(dialogs->shown[0].opened - *puffed, 0.5f, 2.5f * kFrame);
    // Checked while the dialog is still open, which shows that the room was unlocked before the
    // lines and not after them.
    EXPECT_TRUE(kitchen->IsUnlocked());
    EXPECT_EQ(dialogs->shown[0].lines.size(), 2u);
    dialogs->Close();
    Frame();
    EXPECT_TRUE(ended);
}

// A template that lost a mark, or a home without the prop, costs the scene that one action, said in
// the log, and the scene plays on to its lines.
TEST_F(ScenarioKindsTest, AMissingMarkOrPropIsLoggedAndItsActionSkipped) {
    LoadHome();
    LogCapture log;
    // Loaded directly, not through a step, because the test has to clear a mark and Template hands
    // out a const scene only.
    auto* intro = Runner()->LoadScenario<StartMarksIntroScenario>("Scenarios/S01_03_FlowersPresent_Intro");
    ASSERT_NE(intro, nullptr);
    intro->_heroMoveTargetPoint = nullptr;
    // No step is passed to the runner here, so the scene is given its line by hand.
    intro->SetMetaDialogMessages({MetaDialogMessage::CreateDialogMessage(CharacterType::Hero, "Here.")});
    const Vector3 heroAt = Hero()->transform()->position();
    // Bypasses Play and so does not clear `ended`, which is still false from construction.
    Runner()->RunScenario(intro, [this] { ended = true; });
    ASSERT_TRUE(Until([&] { return dialogs->IsOpen(); }, 20));
    EXPECT_GE(log.Count(LogLevel::Warning, "S01_03_FlowersPresent_Intro"), 1);
    EXPECT_LT(Vector3::Distance(Hero()->transform()->position(), heroAt), 0.1f) << "the hero stays put";
    // The girl keeps her mark and must still walk to it: losing the hero's mark costs the scene
    // only his walk.
    EXPECT_TRUE(On(Girl()->transform(), Mark("S01_03_FlowersPresent_Intro", "GirlMoveTargetPoint")));
    dialogs->Close();
    ASSERT_TRUE(Until([&] { return ended; }, 1));

    // Drops the warnings of the first scene, so that the next count covers the missing prop alone.
    log.Clear();
    // Clears the registry's reference. The warning is expected to name this very field, so
    // renaming it means changing the searched text as well.
    Objects()->_fireAlert = nullptr;
    Play(Step("S01_10_FireAlert_Outro", kTwoLines));
    EXPECT_EQ(Puffs(), 0);
    EXPECT_GE(log.Count(LogLevel::Warning, "_fireAlert"), 1);
    ASSERT_TRUE(Until([&] { return dialogs->IsOpen(); }, 1));
    dialogs->Close();
    Frame();
    EXPECT_TRUE(ended);
}

// What each member changes of its kind. Lines: "step" for the step's own lines (the test gives one).
enum class Extra { None, StenchOnHero, StenchAtHome, ShadeOn, ShadeOff, BrokenPlantStandsIn };

// One row of expectations for one scene, compared with both what its template declares and what
// playing it does. The props are keyed by the registry's field names, which must be names that
// Prop knows.
struct Member {
    std::string id;
    bool skippable;
    bool placesHero;
    bool placesGirl;
    // The registry's objects the scene switches, with the state it leaves them in.
    std::map<std::string, bool> props;
    // Written in the form Texts produces. An empty list stands for a scene that opens no dialog,
    // since the test turns a missing showing into an empty list.
    std::vector<std::string> lines;
    // Defaults to None, so a row names it only when the scene has an effect that the props and
    // lines cannot express.
    Extra extra = Extra::None;
};

// What Texts makes of kStepLines, so the two must be changed together.
const std::vector<std::string> kStep{"Hero: From the step."};
const std::string kStepLines = R"([{"_message": "From the step.", "_speaker": 0}])";

// The order of the rows matters, because one test plays them all in the same home and state
// carries over. The blackout intro turns the shade on before the blackout outro has to turn it
// off. A new row that depends on such a state belongs after the row that sets it up.
std::vector<Member> Members() {
    std::vector<Member> members;
    for (const char* id :
         {"S01_03_FlowersPresent_Intro", "S01_04_Bed_Intro", "S01_05_Fridge_Intro", "S01_09_Bath_Intro",
          "S01_10_FireAlert_Intro", "S01_12_Table_Intro", "S01_13_FestiveDinner_Intro",
          "S01_14_SocketAlert_Intro", "S01_16_TV_Intro", "S01_17_Fireplace_Intro", "S01_19_KitchenRow_Intro"})
        members.push_back({id, true, true, true, {}, kStep});
    // This scene places the hero but not the girl: she has a target to walk to and no start mark,
    // as Marks lists for it.
    members.push_back({"S01_07_BathroomAccident_Intro", true, true, false, {}, kStep});
    members.push_back({"S01_20_Fireplace_Intro", true, true, true, {{"_fireplaceSmokeFx", true}}, kStep});
    // The shade is not one of the registry's props, so the props stay empty and the effect is
    // checked through the extra.
    members.push_back({"S01_21_Blackout_Intro", true, true, true, {}, kStep, Extra::ShadeOn});
    for (const char* id : {"S01_03_FlowersPresent_Outro", "S01_04_Bed_Outro", "S01_05_Fridge_Outro"})
        members.push_back({id, false, false, false, {}, kStep});
    // The test hands every scene the step's line, so a row with other lines also proves that the
    // scene prefers its own over the step's.
    members.push_back({"S01_11_GeneralCatHouse_Outro",
                       false,
                       false,
                       false,
                       {},
                       {"Girl: You see - the cat is happy and our house is safe once more!",
                        "Hero: This cat is clearly manipulating you!"}});
    members.push_back({"S01_15_StreetCar_Outro",
                       false,
                       false,
                       false,
                       {},
                       {"Hero: You were right! New car is perfect! Even just sitting in it is nice, and once "
                        "I start it..."}});
    members.push_back(
        {"S01_18_HomeFlowers_Outro",
         false,
         false,
         false,
         {{"_brokenOldPlant", false}},
         {"Girl: I think it's even better now! The cat helped us to get rid of all those old plants.",
          "Hero: I hope he'll like the new once better."}});
    // Besides switching the stench off, the scene must hang it back under the home's objects,
    // because the pre-story scene attaches it to the hero.
    members.push_back(
        {"S01_09_Bath_Outro", false, false, false, {{"_fxStench", false}}, kStep, Extra::StenchAtHome});
    members.push_back(
        {"S01_07_BathroomAccident_Outro", false, false, false, {{"_waterAccident", false}}, kStep});
    members.push_back({"S01_10_FireAlert_Outro", false, false, false, {{"_fireAlert", false}}, kStep});
    members.push_back({"S01_14_SocketAlert_Outro", false, false, false, {{"_socketAlert", false}}, kStep});
    members.push_back({"S01_20_Fireplace_Outro", false, false, false, {{"_fireplaceSmokeFx", false}}, kStep});
    members.push_back({"S01_21_Blackout_Outro",
                       false,
                       false,
                       false,
                       {{"_livingRoomSocketAlert", false}},
                       kStep,
                       Extra::ShadeOff});
    // The pre-story rows have no lines: these scenes only switch props and end at once.
    members.push_back(
        {"S01_07_BathroomAccident_PreStory", false, false, false, {{"_waterAccident", true}}, {}});
    members.push_back({"S01_10_FireAlert_PreStory", false, false, false, {{"_fireAlert", true}}, {}});
    members.push_back({"S01_14_SocketAlert_PreStory", false, false, false, {{"_socketAlert", true}}, {}});
    members.push_back(
        {"S01_21_Blackout_PreStory", false, false, false, {{"_livingRoomSocketAlert", true}}, {}});
    members.push_back(
        {"S01_09_Bath_PreStory", false, false, false, {{"_fxStench", true}}, {}, Extra::StenchOnHero});
    // The one row that switches two props in opposite directions: the broken plant appears as the
    // old one goes, and it also becomes the placeholder of the living room's flower parts.
    members.push_back({"S01_18_HomeFlowers_PreStory",
                       false,
                       false,
                       false,
                       {{"_brokenOldPlant", true}, {"_oldPlant", false}},
                       {},
                       Extra::BrokenPlantStandsIn});
    members.push_back(
        {"R_Unlock_Bathroom",
         false,
         false,
         false,
         {},
         {"Girl: Finally, proper morning showers! This room is huge, we can even have a bath!",
          "Hero: Yeah... This bathtub needs to go, though. We'll lose all water through these holes "
          "before we get in."}});
    members.push_back(
        {"R_Unlock_Bedroom",
         false,
         false,
         false,
         {},
         {"Girl: Fantastic! Now we have a full size bedroom! That's where all the magic happens.",
          "Hero: Great! But first we need to do it up. That sounds like a lot of work..."}});
    // The hero's line keeps its leading blank.
    members.push_back(
        {"R_Unlock_Kitchen",
         false,
         false,
         false,
         {},
         {"Girl: Big proper kitchen... Every darling's dream. Dreams come true! Can't wait to start cooking.",
          "Hero:  I'd think twice before using this stove... Looks like it needs thorough fixing."}});
    return members;
}

// The marks a member reads off its template, by its kind and fields; the others read none.
std::vector<std::string> Marks(const std::string& id) {
    // The exceptions must be tested before the general "_Intro" case, which they match too:
    // S01_20_Fireplace_Intro would otherwise be given four marks in place of its two. The order of
    // the names counts as well, since the list is compared with the template's as it stands.
    if (id == "S01_07_BathroomAccident_Intro")
        return {"_heroMoveStartPoint", "_heroMoveTargetPoint", "_girlMoveTargetPoint"};
    if (id == "S01_20_Fireplace_Intro" || id == "S01_21_Blackout_Intro")
        return {"_heroTargetPoint", "_girlTargetPoint"};
    if (id.ends_with("_Intro"))
        return {"_heroMoveStartPoint", "_heroMoveTargetPoint", "_girlMoveStartPoint", "_girlMoveTargetPoint"};
    if (id.starts_with("R_Unlock_")) return {"_heroMoveTargetPoint", "_girlMoveTargetPoint"};
    return {};
}

// Looks the object up in the current home on each call, so a home must be loaded. The whole map is
// built each time, which means that the stench effect has to exist whichever prop is asked for.
GameObject* Prop(const std::string& field) {
    HomeLevelObjects* objects = HomeLevelObjects::Current();
    const std::map<std::string, GameObject*> props{
        {"_waterAccident", objects->WaterAccident()},
        {"_fireAlert", objects->FireAlert()},
        {"_socketAlert", objects->SocketAlert()},
        {"_livingRoomSocketAlert", objects->LivingRoomSocketAlert()},
        {"_oldPlant", objects->OldPlant()},
        {"_brokenOldPlant", objects->BrokenOldPlant()},
        {"_fireplaceSmokeFx", objects->FireplaceSmokeFx()},
        {"_fxStench", objects->FxStench()->gameObject()}};
    // An unknown name throws std::out_of_range, so a misspelt field in a row fails the test and is
    // not passed over.
    return props.at(field);
}

TEST_F(ScenarioKindsTest, EachMemberChangesOnlyWhatItsRowSays) {
    LoadHome();
    // Has to contain every field used in the rows, because only the props listed here are compared
    // after each scene.
    const std::vector<std::string> allProps{"_waterAccident",         "_fireAlert", "_socketAlert",
                                            "_livingRoomSocketAlert", "_oldPlant",  "_brokenOldPlant",
                                            "_fireplaceSmokeFx",      "_fxStench"};
    // Earned up front, so that the room unlock rows further down can open their rooms.
    HomeHandler::Instance()->HouseRoomsHandler().SetPointsToUnlockRooms(100);
    for (const Member& member : Members()) {
        SCOPED_TRACE(member.id);
        const ScenarioBehaviour* scene = Template(member.id);
        ASSERT_NE(scene, nullptr);
        // Whether a scene can be skipped or places a character is told by the interfaces it
        // implements, so the casts are checked against the row before anything is played.
        EXPECT_EQ(dynamic_cast<const ISkippable*>(scene) != nullptr, member.skippable);
        // The start marks are the template's own.
        auto* hero = dynamic_cast<const IPlayerTransformScenario*>(scene);
        auto* girl = dynamic_cast<const IGirlTransformScenario*>(scene);
        ASSERT_EQ(hero != nullptr, member.placesHero);
        ASSERT_EQ(girl != nullptr, member.placesGirl);
        if (hero) {
            EXPECT_EQ(hero->GetPlayerTransform()->parent(), scene->transform());
        }
        if (girl) {
            EXPECT_EQ(girl->GetGirlTransform()->parent(), scene->transform());
        }
        EXPECT_EQ(scene->RequiredMarks(), Marks(member.id));
        std::vector<std::string> declared = scene->RequiredLevelObjects();
        std::vector<std::string> touched;
        for (const auto& [field, state] : member.props) touched.push_back(field);
        // The touched fields come out of a map and are already in key order. Sorting the declared
        // ones makes the lists comparable whatever order the scene names them in.
        std::sort(declared.begin(), declared.end());
        EXPECT_EQ(declared, touched);

        // Every prop starts opposite to how this member leaves it; the others keep what they have.
        for (const auto& [field, state] : member.props) Prop(field)->SetActive(!state);
        // Taken after the row's own props were flipped. For S01_10_FireAlert_PreStory the fire
        // alert is now off and must end up on, while the other seven must match this snapshot.
        std::map<std::string, bool> before;
        for (const std::string& field : allProps) before[field] = Prop(field)->activeSelf();
        // The record of showings grows over all rows, so each one looks only at what was added
        // after this count.
        const std::size_t shown = dialogs->shown.size();
        Play(Step(member.id, kStepLines));
        // Must come before the wait for the end, because it closes the dialog that the scene is
        // waiting on. For a row without lines it plays the full 30 seconds, which also catches a
        // dialog that comes late.
        std::optional<std::vector<std::string>> spoken = Spoken(shown, 30);
        ASSERT_TRUE(Until([&] { return ended; }, 1));
        EXPECT_EQ(spoken.value_or(std::vector<std::string>{}), member.lines);
        // Goes over all the props and not just the row's, so a scene that switches something it
        // does not declare fails here.
        for (const std::string& field : allProps) {
            const auto changed = member.props.find(field);
            EXPECT_EQ(Prop(field)->activeSelf(),
                      changed == member.props.end() ? before[field] : changed->second)
                << field;
        }
        Transform* stench = Objects()->FxStench()->transform();
        switch (member.extra) {
            case Extra::StenchOnHero:
                EXPECT_EQ(stench->parent(), Hero()->transform());
                // The offset is local to the hero, so the stench stays 0.84 above his origin
                // wherever he walks.
                EXPECT_LT(Vector3::Distance(stench->localPosition(), {0, 0.84f, 0}), 1e-4f);
                break;
            case Extra::StenchAtHome:
                EXPECT_EQ(stench->parent(), Objects()->transform());
                break;
            case Extra::ShadeOn:
                EXPECT_TRUE(IsShaded());
                break;
            case Extra::ShadeOff:
                EXPECT_FALSE(IsShaded());
                break;
            case Extra::BrokenPlantStandsIn:
                for (HousePart* part : HomeHandler::Instance()->HousePartsHandler().HousePartByType(
                         HousePartSetType::LivingRoom_Home_Flowers))
                    EXPECT_EQ(part->Placeholder(), Objects()->BrokenOldPlant());
                break;
            case Extra::None:
                break;
        }
    }
}

TEST_F(ScenarioKindsTest, SkippingASkippableMemberPutsCameraAndCastOnItsEndMarksAtOnceWithoutDialog) {
    LoadHome();
    GameplayCamera* camera = Objects()->GameplayCamera();
    ASSERT_NE(camera, nullptr);
    for (const Member& member : Members()) {
        if (!member.skippable) continue;
        SCOPED_TRACE(member.id);
        // These two scenes name their marks differently, as in Marks, which lists the fields where
        // this uses the names of the template's objects.
        const bool onMarks = member.id == "S01_20_Fireplace_Intro" || member.id == "S01_21_Blackout_Intro";
        Transform* heroMark = Mark(member.id, onMarks ? "HeroTargetPoint" : "HeroMoveTargetPoint");
        Transform* girlMark = Mark(member.id, onMarks ? "GirlTargetPoint" : "GirlMoveTargetPoint");
        ASSERT_NE(heroMark, nullptr);
        ASSERT_NE(girlMark, nullptr);
        // Cast and camera are moved away before each skip, so that marks left over from the
        // previous member cannot make the checks pass.
        Hero()->transform()->SetPositionAndRotation({-2, 0, -1}, Quaternion::Euler(0, 200, 0));
        Girl()->transform()->SetPositionAndRotation({0, 0, -1.5f}, Quaternion::Euler(0, 200, 0));
        camera->transform()->SetPosition({0, 30, 0});
        const float time = Time::time();

        // The step has a line to say, so the empty record of dialogs below shows that skipping
        // suppresses it.
        Runner()->SkipScenario(Step(member.id, kStepLines));
        // An exact comparison is right here: the clock moves only with a frame, and skipping must
        // not play one.
        EXPECT_EQ(Time::time(), time);
        EXPECT_LT(Vector3::Distance(Hero()->transform()->position(), heroMark->position()), 1e-3f);
        EXPECT_LT(Vector3::Distance(Girl()->transform()->position(), girlMark->position()), 1e-3f);
        EXPECT_TRUE(Facing(Hero()->transform(), heroMark));
        EXPECT_TRUE(Facing(Girl()->transform(), girlMark));
        // The expected place is worked out by the camera itself from the hero's mark, so the check
        // follows any change to the camera's framing.
        EXPECT_LT(Vector3::Distance(camera->transform()->position(),
                                    camera->GetCameraPositionForPoint(heroMark->position())),
                  1e-3f);
        EXPECT_TRUE(dialogs->shown.empty());
        EXPECT_FALSE(Runner()->IsRunning());
        // Skipping leaves out the walk and the talk but must still bring about the scene's lasting
        // effects, here the smoke and below the shade.
        if (member.id == "S01_20_Fireplace_Intro") {
            EXPECT_TRUE(Objects()->FireplaceSmokeFx()->activeSelf());
        }
        if (member.id == "S01_21_Blackout_Intro") {
            EXPECT_TRUE(IsShaded());
        }
        // The only frame played for each member, after its checks, so whatever they saw was done
        // by the skip call itself.
        Frame();
    }
}

// Every mark a character walks to, or starts from, lies on the walkers' mesh at their feet's height
// and can be reached from the living room.
TEST_F(ScenarioKindsTest, EveryWalkMarkIsOnTheWalkableFloorAndReachable) {
    LoadHome();
    // Names of the template's child objects, not of the scene's fields. A mark under a name
    // missing from this list would go unchecked.
    const std::set<std::string> walkMarks{"HeroMoveStartPoint",  "HeroMoveTargetPoint", "GirlMoveStartPoint",
                                          "GirlMoveTargetPoint", "HeroTargetPoint",     "GirlTargetPoint"};
    int marks = 0;
    for (const Member& member : Members()) {
        const ScenarioBehaviour* scene = Template(member.id);
        ASSERT_NE(scene, nullptr) << member.id;
        // Only direct children are visited, and those with other names are passed over.
        for (int i = 0; i < scene->transform()->childCount(); ++i) {
            Transform* mark = scene->transform()->GetChild(i);
            if (!walkMarks.count(mark->gameObject()->name())) continue;
            SCOPED_TRACE(member.id + "/" + mark->gameObject()->name());
            ++marks;
            NavMeshHit hit;
            // The search reaches just 0.1, so a mark beside the floor fails and is not matched to
            // a distant part of the mesh.
            ASSERT_TRUE(NavMesh::SamplePosition(mark->position(), hit, 0.1f));
            EXPECT_NEAR(hit.position.y, mark->position().y, 0.05f);
            EXPECT_NEAR(mark->position().y, 0, 1e-4f) << "at the characters' feet";
            NavMeshPath path;
            ASSERT_TRUE(NavMesh::CalculatePath({-2, 0, -1}, mark->position(), path));
            // A path can be found and still stop short of its target, so getting one is not
            // enough: it must be complete.
            EXPECT_EQ(path.status(), NavMeshPathStatus::Complete);
        }
    }
    // Guards against a test that passes without checking anything, for instance after the marks
    // were renamed.
    EXPECT_GT(marks, 0);
}

}  // namespace
