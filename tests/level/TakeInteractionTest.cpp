/*
 * Checks the ways a portable object near the hero gets taken: by a held touch, by its button, or
 * by the hero staying near. Offer() plays the hero's part and calls Interact on the object before
 * each frame, while the object's feedback fills a ring in the recorded HUD elements. When the ring
 * runs past its time, or TakeObject is called with the object's id, ObjectReadyToTake is raised
 * and the fixture's handler has the hero take whatever `offered` points to. The tests then compare
 * the hero's hand, the signal count, the button and the stick's interruptions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CarryingScene.h"
#include "level/PortableObjectInteractionFeedback.h"
#include "level/PortableObjectInteractionTutorial.h"
#include "platform/Log.h"
#include "platform/render/Graphics.h"

using namespace engine;
using namespace carrying;

namespace {

// The frame counts in these tests rest on a frame of 0.125 s and a take time of 0.5 s: three
// frames fill the ring to 0.375 / 0.5 = 0.75, four fill it to 1, and the fifth goes past it and
// takes.
class TakeInteractionTest : public CarryingScene {
protected:
    void SetUp() override {
        CarryingScene::SetUp();
        hero = Holder<FakeHero>("Hero");
        // The hero answers a ready take by taking what it offers.
        registry->ObjectReadyToTake.Add([this] {
            // Counted before the hero answers, so this is the number of signals, including those
            // the hero refuses because its hands are full.
            ++readyToTake;
            if (offered) hero->TakePortableObject(offered);
        });
        // A material of its own lets HighlightsThisFrame() pick out the highlight's draws by
        // comparing pointers.
        highlight = std::make_shared<Material>();
    }

    PortableObject* AutoTaken(const std::string& name) {
        return Portable(name, {0, 0.2f, 0}, [](PortableObject& object) { object._autoTake = true; });
    }

    // The hero offers `object` (or nothing) for that many frames, as it does every frame.
    void Offer(PortableObject* object, int frames = 1) {
        // A change of object ends the old offer. Offering the same object again leaves its ring as
        // it was, so one hold can be split over several calls.
        if (offered && offered != object) offered->Interact(false, nullptr);
        offered = object;
        for (int i = 0; i < frames; ++i) {
            if (offered) offered->Interact(true, highlight);
            Frames(1);
        }
    }
    // Null when the object has no button. Hiding the button removes its element, so look it up
    // again after each step instead of keeping the pointer.
    FakeElements::Element* ButtonOf(PortableObject* object) {
        return elements->Find(object->gameObject()->GetInstanceID());
    }
    int HighlightsThisFrame() const {
        int count = 0;
        for (const MeshDraw& draw : Graphics::DrawsThisFrame()) count += draw.material == highlight ? 1 : 0;
        return count;
    }

    FakeHero* hero = nullptr;
    PortableObject* offered = nullptr;
    MaterialPtr highlight;
    int readyToTake = 0;
};

TEST_F(TakeInteractionTest, AnOfferedObjectIsHighlightedAndGetsItsButtonOverIt) {
    PortableObject* box = Portable("Box", {1, 0.2f, 2});
    box->Interact(true, highlight);
    // Read before a frame runs, because the list holds the draws of the current frame.
    ASSERT_EQ(HighlightsThisFrame(), 1);
    const MeshDraw& draw = Graphics::DrawsThisFrame().back();
    EXPECT_EQ(draw.mesh, mesh);
    EXPECT_EQ(draw.layer, 0);
    EXPECT_TRUE(Approximately(draw.matrix.MultiplyPoint3x4(Vector3::zero()), {1, 0.2f, 2}, 1e-5f));
    FakeElements::Element* button = ButtonOf(box);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->shown);
    EXPECT_FALSE(button->completed);

    box->transform()->SetPosition({2, 0.2f, 2});
    Frames(1);
    EXPECT_EQ(ButtonOf(box)->position, Vector3(2, 0.2f, 2)) << "the button follows the object";
    box->Interact(false, nullptr);
    EXPECT_EQ(ButtonOf(box), nullptr);
    EXPECT_EQ(HighlightsThisFrame(), 0);
}

TEST_F(TakeInteractionTest, AHeldTouchTakesInTheFirstFramePastTheTakeTimeAndAnEarlyReleaseStartsAgain) {
    PortableObject* box = Portable("Box");
    auto* feedback = box->InteractionFeedback();
    stick->hold = true;
    Offer(box, 3);
    EXPECT_FLOAT_EQ(ButtonOf(box)->progress, 0.75f);
    stick->hold = false;
    // One frame without the touch brings 0.75 back to 0. Were the three earlier frames kept, the
    // four below would already take the object.
    Offer(box);
    EXPECT_FLOAT_EQ(ButtonOf(box)->progress, 0) << "released early: the ring empties";

    stick->hold = true;
    Offer(box, 4);  // exactly 0.5 s: full, but not past it
    EXPECT_FLOAT_EQ(ButtonOf(box)->progress, 1);
    EXPECT_EQ(readyToTake, 0);
    EXPECT_EQ(hero->TakenObject(), nullptr);

    box->Interact(true, highlight);
    // A copy, because the take removes the element and a pointer to it would be left dangling.
    FakeElements::Element seenBeforeTake = *ButtonOf(box);
    Frames(1);
    EXPECT_EQ(readyToTake, 1);
    EXPECT_EQ(stick->interruptions, 1) << "the touch that took is not read as a put";
    EXPECT_EQ(hero->TakenObject(), box);
    EXPECT_FALSE(feedback->IsInteract());
    EXPECT_EQ(ButtonOf(box), nullptr) << "the take ends the button";
    EXPECT_FALSE(seenBeforeTake.completed);
}

TEST_F(TakeInteractionTest, ATakeThatTheHeroRefusesLeavesTheButtonCompletedUntilTheOfferEnds) {
    PortableObject* carried = Portable("Carried", {2, 0.2f, 0});
    PortableObject* box = Portable("Box");
    hero->TakePortableObject(carried);
    stick->hold = true;
    Offer(box, 5);
    EXPECT_EQ(readyToTake, 1);
    EXPECT_EQ(hero->TakenObject(), carried);
    ASSERT_NE(ButtonOf(box), nullptr);
    EXPECT_TRUE(ButtonOf(box)->completed);
    stick->hold = true;
    // Eight frames with the touch held are more than the five a take needs, so the unchanged count
    // comes from the completed state and not from a lack of input.
    Offer(box, 8);
    EXPECT_EQ(readyToTake, 1) << "a completed hold does not take again";

    Offer(nullptr);
    Offer(box, 5);
    EXPECT_EQ(readyToTake, 2) << "offered again, it starts again";
}

TEST_F(TakeInteractionTest, ThePressedButtonTakesAndLeavesTheTouchAlone) {
    PortableObject* box = Portable("Box");
    Offer(box);
    // The take happens within this call, with no frame in between. Passing false leaves the touch
    // uninterrupted, where a take by holding counts one interruption.
    ObjectsInteractionsHandlerServices::Instance()->TakeObject(box->gameObject()->GetInstanceID(), false);
    EXPECT_EQ(readyToTake, 1);
    EXPECT_EQ(stick->interruptions, 0);
    EXPECT_EQ(hero->TakenObject(), box);
}

TEST_F(TakeInteractionTest, AnUnknownIdIsLoggedAndTakesNothing) {
    PortableObject* box = Portable("Box");
    Offer(box);
    LogCapture log;
    // Passes true, so an interruption would be counted if the touch were cut before the id is
    // found to be unknown.
    registry->TakeObject(-12345, true);
    EXPECT_EQ(log.Count(LogLevel::Warning, "no object to take under the id -12345"), 1);
    EXPECT_EQ(readyToTake, 0);
    EXPECT_EQ(stick->interruptions, 0);
    EXPECT_FALSE(ButtonOf(box)->completed);
}

TEST_F(TakeInteractionTest, ASecondFeedbackUnderAKnownIdIsRefusedAndItsLeavingKeepsTheFirst) {
    PortableObject* box = Portable("Box");
    int id = box->gameObject()->GetInstanceID();
    PortableObjectInteractionFeedback* second = nullptr;
    {
        LogCapture log;
        second = box->gameObject()->AddComponent<PortableObjectInteractionFeedback>();
        EXPECT_EQ(log.Count(LogLevel::Error, "a second take feedback under the id " + std::to_string(id)), 1);
    }
    // Both components have the same id, so the second one's removal must not unregister what
    // belongs to the first. The frame lets the destruction finish before the check.
    Destroy(second);
    Frames(1);
    EXPECT_TRUE(registry->Contains(id));
    stick->hold = true;
    Offer(box, 5);
    EXPECT_EQ(hero->TakenObject(), box) << "the first feedback is still ticked";
}

TEST_F(TakeInteractionTest, AnAutoTakeObjectIsTakenByStayingNearAndRefusesOffersForASecondAfterEachDrop) {
    PortableObject* box = AutoTaken("Box");
    Offer(box, 4);
    EXPECT_EQ(hero->TakenObject(), nullptr);
    EXPECT_FLOAT_EQ(ButtonOf(box)->progress, 1);
    Offer(box);
    EXPECT_EQ(hero->TakenObject(), box) << "0.5 s after the offer, without a touch";
    EXPECT_EQ(stick->interruptions, 1);

    hero->DropPortableObject();
    EXPECT_TRUE(box->InteractionFeedback()->IsInteractionBlocked());
    // While blocked the offer neither highlights the object nor shows its button.
    for (int frame = 0; frame < 4; ++frame) {
        box->Interact(true, highlight);
        EXPECT_EQ(HighlightsThisFrame(), 0);
        EXPECT_EQ(ButtonOf(box), nullptr);
        Frames(1);
    }
    // A second drop half-way restarts the full second.
    hero->TakePortableObject(box);
    // The direct take above gets through the block, which turns down offers; this drop then starts
    // the block again from zero.
    hero->DropPortableObject();
    // Seven frames are 0.875 s, still inside the block. It ends with the eighth, the ninth offer
    // is accepted and shows the button, and four more frames make five ticks of the ring, so the
    // take comes 13 frames, or 1.625 s, after the drop.
    Offer(box, 7);
    EXPECT_TRUE(box->InteractionFeedback()->IsInteractionBlocked());
    EXPECT_EQ(ButtonOf(box), nullptr);
    Offer(box, 2);
    EXPECT_FALSE(box->InteractionFeedback()->IsInteractionBlocked());
    EXPECT_NE(ButtonOf(box), nullptr);
    Offer(box, 4);
    EXPECT_EQ(hero->TakenObject(), box) << "taken again about 1.5 s after the put";
}

TEST_F(TakeInteractionTest, AnObjectThatIsNotAutoTakenIsOfferedAgainRightAfterItsDrop) {
    PortableObject* box = Portable("Box");
    hero->TakePortableObject(box);
    hero->DropPortableObject();
    // Checked with no frame in between: the one-second block after a drop applies to objects with
    // _autoTake.
    EXPECT_FALSE(box->InteractionFeedback()->IsInteractionBlocked());
    box->Interact(true, highlight);
    EXPECT_EQ(HighlightsThisFrame(), 1);
    EXPECT_NE(ButtonOf(box), nullptr);
}

TEST_F(TakeInteractionTest, TheTutorialHandIsTheObjectsOwnButtonBouncingUntilTheTake) {
    PortableObject* box = Portable("Box", {4, 0.2f, 4});
    auto* hand = box->gameObject()->AddComponent<PortableObjectInteractionTutorial>();
    // The hand and the feedback go by the same id, which is why both drive a single element in the
    // HUD.
    EXPECT_EQ(hand->ID(), box->InteractionFeedback()->ID());
    hand->SetActive(true);
    ASSERT_EQ(elements->elements.size(), 1u);
    FakeElements::Element* button = ButtonOf(box);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->shown);
    EXPECT_TRUE(button->bouncing);
    box->transform()->SetPosition({5, 0.2f, 4});
    Frames(1);
    EXPECT_EQ(ButtonOf(box)->position, Vector3(5, 0.2f, 4)) << "it follows the object while the hero is away";

    stick->hold = true;
    Offer(box, 1);
    EXPECT_EQ(elements->elements.size(), 1u) << "the hero's offer uses the same button";
    Offer(box, 4);
    EXPECT_EQ(hero->TakenObject(), box);
    EXPECT_TRUE(elements->elements.empty()) << "the take hides it";

    hand->SetActive(true);
    hand->SetActive(false);
    EXPECT_TRUE(elements->elements.empty());
}

TEST_F(TakeInteractionTest, AnOfferedObjectThatIsDestroyedTakesItsButtonAndItsRegistrationAlong) {
    PortableObject* box = Portable("Box");
    int id = box->gameObject()->GetInstanceID();
    Offer(box);
    ASSERT_NE(ButtonOf(box), nullptr);
    Destroy(box->gameObject());
    // The handler of ObjectReadyToTake reads this pointer too, so it is cleared before the frame
    // in which the object goes away.
    offered = nullptr;
    Frames(1);
    EXPECT_TRUE(elements->elements.empty());
    EXPECT_FALSE(registry->Contains(id));
}

TEST_F(TakeInteractionTest, WithoutAHudTheHoldStillTakes) {
    // The recorded elements go with this object, so this test must not call ButtonOf(), which
    // reads through `elements`.
    Destroy(elements->gameObject());
    Frames(1);
    ASSERT_EQ(HUDManagerServices::Instance(), nullptr);
    PortableObject* box = Portable("Box");
    auto* hand = box->gameObject()->AddComponent<PortableObjectInteractionTutorial>();
    hand->SetActive(true);
    stick->hold = true;
    Offer(box, 5);
    EXPECT_EQ(hero->TakenObject(), box);
}

}  // namespace
