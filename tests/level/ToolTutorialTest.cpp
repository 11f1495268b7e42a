// The tool days' tutorials: take the mop, the plug or the extinguisher once the stick has moved, then
// use it; each step's text, arrow and stick locks, and the moment the stick's demonstration ends.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CarryingScene.h"
#include "level/Fire.h"
#include "level/FireExtinguisher.h"
#include "level/FireExtinguisherTutorial.h"
#include "level/FireTrigger.h"
#include "level/MopTutorial.h"
#include "level/Plug.h"
#include "level/PropsPortableObject.h"
#include "level/Socket.h"
#include "level/WaterCleanTrigger.h"
#include "level/WireTutorial.h"

using namespace engine;

namespace {

// The stick as the tutorials drive it: its locks, whether it is kept shown and demonstrating, and
// how often a demonstration was asked for.
class TutorialStick : public FakeStick {
public:
    bool LockDrop() const override { return lockDrop; }
    void SetLockDrop(bool value) override { lockDrop = value; }
    void SetLockMotion(bool value) override {
        // Raised on each call, locking or unlocking, once the flag is set. Listeners therefore get
        // a zero direction that they must not take for movement.
        lockMotion = value;
        DirectionUpdated.Raise(Vector2::zero());
    }
    bool IsStickAlwaysVisible() const override { return alwaysVisible; }
    void SetIsStickAlwaysVisible(bool value) override { alwaysVisible = value; }
    bool IsStickTutorialAnimationActive() const override { return animating; }
    void SetIsStickTutorialAnimationActive(bool value) override { animating = value; }
    void ShowTutorial() override {
        ++demonstrations;
        alwaysVisible = true;
        animating = true;
    }
    // The demonstration counts as going on while either flag is set, so a tutorial has to clear
    // both to end it.
    bool Demonstrating() const { return alwaysVisible || animating; }

    bool lockDrop = false;
    bool alwaysVisible = false;
    bool animating = false;
    // Counts the requests, so a test can tell a single demonstration from one asked for again
    // while it is still running.
    int demonstrations = 0;
};

// The HUD's tutorial text with the delay it was given.
class TutorialHud : public FakeHUD {
public:
    void SetTutorialText(const std::string& text, float autohideAfterDelay) override {
        FakeHUD::SetTutorialText(text, autohideAfterDelay);
        delay = autohideAfterDelay;
    }
    // Starts at 0, so a check for a negative delay passes only after a text was set with one.
    float delay = 0;
};

// Drives a tutorial by raising the events it listens to: AnnouncerGone(), then MoveStick(), then a
// direct take by the hero. A frame is 0.125 s, so eight frames make up the second that some steps
// wait.
class ToolTutorialTest : public carrying::CarryingScene {
protected:
    void SetUp() override {
        carrying::CarryingScene::SetUp();
        // Found by type in place of the scene's plain stick and HUD.
        stick->gameObject()->SetActive(false);
        tutorialStick = GameObject::Create("TutorialStick")->AddComponent<TutorialStick>();
        hud = GameObject::Create("TutorialHud")->AddComponent<TutorialHud>();
        hud->elements = elements;
        hero = Holder<carrying::FakeHero>("Hero", {0, 0.5f, -1});
    }

    // A tutorial whose references `set` fills in before it comes alive, run to its first frame.
    template <class T, class Set>
    T* AddTutorial(Set set) {
        GameObject* object = GameObject::Create("Tutorial");
        // On an active object the component would wake inside AddComponent, while its references
        // are still null.
        object->SetActive(false);
        T* tutorial = object->AddComponent<T>();
        tutorial->_playerCharacter = hero;
        set(*tutorial);
        object->SetActive(true);
        Frames(1);
        return tutorial;
    }

    void AnnouncerGone() { hud->LevelAnnouncerHiden.Raise(); }
    // Raises the event directly, so the motion lock does not hold it back; the tests call it after
    // AnnouncerGone().
    void MoveStick() { tutorialStick->DirectionUpdated.Raise({0, 1}); }

    // Where the shown arrows point.
    std::vector<Vector3> Arrows() const {
        std::vector<Vector3> points;
        for (Transform* child : arrowFactory->transform()->children()) {
            // A child that is switched off is an arrow not on show, so it is left out.
            if (child->gameObject()->activeSelf())
                points.push_back(child->GetComponent<HintArrow>()->WorldPosition());
        }
        return points;
    }

    TutorialStick* tutorialStick = nullptr;
    TutorialHud* hud = nullptr;
    carrying::FakeHero* hero = nullptr;
};

using Points = std::vector<Vector3>;

class MopTutorialTest : public ToolTutorialTest {
protected:
    void SetUp() override {
        ToolTutorialTest::SetUp();
        Floor();
        mop = Portable<PropsPortableObject>("Mop", {0, 0.2f, 0});
        // Without gravity the mop would keep its height by itself, and the test could not tell a
        // frozen body from a free one.
        mop->Rigidbody()->SetUseGravity(true);
        water = Object("Puddle", {1, 0, 2})->transform();
        goal = GameObject::Create("Goal")->AddComponent<WaterCleanTrigger>();
        tutorial = AddTutorial<MopTutorial>([this](MopTutorial& t) {
            t._mop = mop;
            t._water = water;
            t._waterCleanTrigger = goal;
        });
    }
    // Announcer gone, stick moved and the mop taken; then the 1 s before the water step.
    void TakeMop() {
        AnnouncerGone();
        MoveStick();
        hero->TakePortableObject(mop);
        Frames(8);
    }

    PropsPortableObject* mop = nullptr;
    Transform* water = nullptr;
    WaterCleanTrigger* goal = nullptr;
    MopTutorial* tutorial = nullptr;
};

TEST_F(MopTutorialTest, TheMopWaitsInPlaceUntilTheStickHasMoved) {
    EXPECT_TRUE(tutorialStick->lockMotion) << "the announcer is still on screen";
    EXPECT_FALSE(mop->AllowsTake());
    AnnouncerGone();
    EXPECT_FALSE(tutorialStick->lockMotion);
    EXPECT_EQ(tutorialStick->demonstrations, 1);
    // A full second, long enough for gravity to show on a body that is not held in place.
    Frames(8);
    EXPECT_FALSE(mop->AllowsTake()) << "not before its step";
    EXPECT_NEAR(mop->transform()->position().y, 0.2f, 1e-4f) << "frozen, not fallen through the floor";
    EXPECT_TRUE(Arrows().empty());

    // The fake stick raises DirectionUpdated with a zero vector here, although nobody touched it.
    tutorialStick->SetLockMotion(false);  // a zero direction is no movement
    EXPECT_FALSE(mop->AllowsTake());
    MoveStick();
    EXPECT_TRUE(mop->AllowsTake());
    EXPECT_FALSE(mop->Rigidbody()->isKinematic()) << "a free body again";
    // The arrow stands 0.6 above the mop: 0.2 + 0.6 = 0.8.
    EXPECT_EQ(Arrows(), (Points{{0, 0.8f, 0}}));
    EXPECT_TRUE(tutorialStick->Demonstrating()) << "the demonstration goes on";
    Frames(8);
    EXPECT_NEAR(mop->transform()->position().y, 0.2f, 0.02f) << "it rests on the floor";
}

TEST_F(MopTutorialTest, TakenTheMopStaysInHandAndTheWaterIsShownASecondLater) {
    AnnouncerGone();
    MoveStick();
    hero->TakePortableObject(mop);
    EXPECT_TRUE(Arrows().empty());
    EXPECT_TRUE(tutorialStick->lockDrop);
    // Seven frames are 0.875 s, one frame short of the second; the eighth completes it.
    Frames(7);
    EXPECT_EQ(hud->lastText, "unset");
    Frames(1);
    EXPECT_EQ(hud->lastText, MopTutorial::WipeWaterMessage);
    // The literal pins the wording, which the comparison with the constant above would let change
    // unnoticed.
    EXPECT_EQ(hud->lastText, "WIPE SPILLED WATER");
    EXPECT_LT(hud->delay, 0) << "the HUD's own 2 s";
    // This arrow has no lift, unlike the mop's: it points at the water transform's own position.
    EXPECT_EQ(Arrows(), (Points{{1, 0, 2}}));
}

TEST_F(MopTutorialTest, TheWaterStepEndsAtATenthOfTheCleaning) {
    TakeMop();
    struct Case {
        float progress;
        bool ended;
    };
    // The cases run in order on one tutorial, and its step ends once. 0.0999 is still below the
    // limit, 0.1 itself reaches it, and 0.5 checks that further cleaning does not bring the arrow
    // back. No frame runs in between, so the tutorial has to answer within the event.
    for (Case c : {Case{0.05f, false}, Case{0.0999f, false}, Case{0.1f, true}, Case{0.5f, true}}) {
        goal->ProgressChanged.Raise(c.progress);
        EXPECT_EQ(Arrows().empty(), c.ended) << c.progress;
        EXPECT_EQ(tutorialStick->Demonstrating(), !c.ended) << c.progress;
    }
    EXPECT_TRUE(tutorialStick->lockDrop) << "the mop stays in hand for the day";
}

class WireTutorialTest : public ToolTutorialTest {
protected:
    void SetUp() override {
        ToolTutorialTest::SetUp();
        plug = Portable<Plug>("Plug", {-1, 0.3f, 0});
        auto* object = Object("TargetSocket", {3, 0, 4});
        socket = object->AddComponent<Socket>();
        // The object is its own anchor, so the arrow expected at (3.2, 0.1, 4) is the position (3,
        // 0, 4) moved by 0.2 in x and 0.1 in y.
        socket->_achor = object->transform();
        tutorial = AddTutorial<WireTutorial>([this](WireTutorial& t) {
            t._plug = plug;
            t._socket = socket;
        });
    }

    Plug* plug = nullptr;
    Socket* socket = nullptr;
    WireTutorial* tutorial = nullptr;
};

TEST_F(WireTutorialTest, ThePlugIsShownThenTheSocketUntilThePlugIsIn) {
    AnnouncerGone();
    EXPECT_TRUE(Arrows().empty());
    MoveStick();
    EXPECT_EQ(Arrows(), (Points{{-1, 0.3f, 0}}));
    // Pointing at the plug does not lock the drop yet; the lock comes with the take.
    EXPECT_FALSE(tutorialStick->lockDrop);

    hero->TakePortableObject(plug);
    EXPECT_TRUE(tutorialStick->lockDrop) << "the plug stays in hand";
    // The text is there as soon as the plug is taken, where the mop and extinguisher tutorials
    // wait a second before theirs.
    EXPECT_EQ(hud->lastText, "PLUG IN CABLE");
    EXPECT_LT(hud->delay, 0);
    ASSERT_EQ(Arrows().size(), 1u);
    EXPECT_TRUE(Arrows()[0] == Vector3(3.2f, 0.1f, 4)) << "beside the socket's opening";
    // Two seconds pass with the plug still in hand, to show that the arrow is not on a timer of
    // that length.
    Frames(16);
    EXPECT_EQ(Arrows().size(), 1u) << "the arrow waits for the plug";
    EXPECT_TRUE(tutorialStick->Demonstrating());

    // The socket takes the plug directly, without the hero carrying it there, and that alone ends
    // the step: the arrow goes and both demonstration flags are cleared.
    socket->TakePortableObject(plug);
    EXPECT_TRUE(Arrows().empty());
    EXPECT_FALSE(tutorialStick->Demonstrating());
    EXPECT_FALSE(tutorialStick->lockMotion);
}

class FireExtinguisherTutorialTest : public ToolTutorialTest {
protected:
    void SetUp() override {
        ToolTutorialTest::SetUp();
        extinguisher = Portable<FireExtinguisher>("Extinguisher", {0, 0.2f, 1});
        for (int i = 0; i < 3; ++i) {
            GameObject* object = Object("Fire" + std::to_string(i), {static_cast<float>(i) * 3, 0, 6});
            auto* fire = object->AddComponent<Fire>();
            // Fires 0 and 1 burn from the start and fire 2 does not, so the test can first raise
            // the count from two to three.
            fire->_active = i < 2;
            fire->_collider = object->AddComponent<BoxCollider>();
            fires.push_back(fire);
        }
        GameObject* goalObject = GameObject::Create("Goal");
        // Inactive until _flames is filled, so the trigger wakes with its whole list.
        goalObject->SetActive(false);
        goal = goalObject->AddComponent<FireTrigger>();
        goal->_flames = {fires[0], fires[1], fires[2]};
        goalObject->SetActive(true);
        anchor = Object("FireAnchor", {1, 0, 6})->transform();
        tutorial = AddTutorial<FireExtinguisherTutorial>([this](FireExtinguisherTutorial& t) {
            t._ballon = extinguisher;
            t._fireAnchor = anchor;
            t._fireTrigger = goal;
        });
    }

    FireExtinguisher* extinguisher = nullptr;
    std::vector<Fire*> fires;
    FireTrigger* goal = nullptr;
    Transform* anchor = nullptr;
    FireExtinguisherTutorial* tutorial = nullptr;
};

TEST_F(FireExtinguisherTutorialTest, TheArrowGoesAtTheFirstFireOutAndTheStickAtTheLast) {
    AnnouncerGone();
    MoveStick();
    EXPECT_EQ(Arrows(), (Points{{0, 0.8f, 1}}));
    // The take hides the first arrow and locks the drop at once; the text and the second arrow
    // follow a second later.
    hero->TakePortableObject(extinguisher);
    EXPECT_TRUE(Arrows().empty());
    EXPECT_TRUE(tutorialStick->lockDrop);
    Frames(7);
    EXPECT_EQ(hud->lastText, "unset");
    Frames(1);
    EXPECT_EQ(hud->lastText, "PUT OUT THE FIRE");
    EXPECT_LT(hud->delay, 0);
    // The arrow stands 1 above the anchor at (1, 0, 6), higher than the 0.6 used over the
    // extinguisher.
    EXPECT_EQ(Arrows(), (Points{{1, 1, 6}}));

    struct Case {
        const char* what;
        // An index into `fires`. `lit` says whether that fire is lit or put out, and the two
        // fields after it are what is expected one frame later.
        int fire;
        bool lit;
        bool arrow;
        bool demonstrating;
    };
    // Each case starts from the state the one before it left, so their order matters. From two
    // burning fires the count goes 3, 2, 3, 2, 1, 0. The arrow goes at the first fall from the
    // highest count, 3 to 2, and stays away when the count is back at 3, while the stick's
    // demonstration lasts until 0.
    const Case cases[] = {
        {"a new fire keeps the count at its highest", 2, true, true, true},
        {"one of three out", 0, false, false, true},
        {"lit again: the arrow does not come back", 0, true, false, true},
        {"two still burn", 1, false, false, true},
        {"one still burns", 0, false, false, true},
        {"none burns", 2, false, false, false},
    };
    for (const Case& c : cases) {
        if (c.lit) {
            fires[c.fire]->SetActive(true);
        } else {
            fires[c.fire]->Extinguish();
        }
        Frames(1);
        EXPECT_EQ(!Arrows().empty(), c.arrow) << c.what;
        EXPECT_EQ(tutorialStick->Demonstrating(), c.demonstrating) << c.what;
    }
    // The step has ended: a fire lit again after it brings nothing back.
    fires[1]->SetActive(true);
    // The count has risen from 0 to 1 again; two frames give the ended step time to react if it
    // were still listening.
    Frames(2);
    EXPECT_TRUE(Arrows().empty());
    EXPECT_FALSE(tutorialStick->Demonstrating());
}

}  // namespace
