// The HUD hints that follow the hero's offers: how to grab, on the second day, until the first take,
// and how to get the mop, on the restroom day, for good.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CarryingScene.h"
#include "level/CollectObjectsTutorial2.h"
#include "level/MopTutorialLegacy.h"

using namespace engine;
using namespace carrying;

namespace {

class OfferHintTest : public CarryingScene {
protected:
    void SetUp() override {
        CarryingScene::SetUp();
        hud =
            HUDManagerServices::Instance() ? dynamic_cast<FakeHUD*>(HUDManagerServices::Instance()) : nullptr;
        // A missing HUD, or one of another type, leaves the pointer null. The fatal failure here
        // keeps the test body from running and using it.
        ASSERT_NE(hud, nullptr);
        hero = Holder<FakeHero>("Hero", {0, 0.5f, -5});
        box = Portable("Box", {2, 0.2f, 0});
        mop = Portable("Mop", {-2, 0.2f, 0});
        // The hints are given only the hero, not the mop, so the tag is what marks this object as
        // different from the box.
        mop->gameObject()->SetTag("Mop");
    }

    // Works for any hint that has a _playerCharacter field. The hero is set while the object is
    // inactive, so the hint already has it when it is activated.
    template <class T>
    T* Add() {
        GameObject* object = Object(typeid(T).name(), {});
        object->SetActive(false);
        T* hint = object->AddComponent<T>();
        hint->_playerCharacter = hero;
        object->SetActive(true);
        return hint;
    }

    // Raises the hero's event directly, whatever the distance; null reports that nothing is in
    // reach.
    void Offer(PortableObject* object) { hero->PlayerHasPortableObjectNear.Raise(object); }
    // The text the HUD shows after each report.
    std::vector<std::string> Texts(const std::vector<std::function<void()>>& reports) {
        std::vector<std::string> texts;
        for (const auto& report : reports) {
            report();
            // Read straight after the report with no frame in between, so a hint has to answer
            // within the event itself.
            texts.push_back(hud->lastText);
        }
        return texts;
    }

    FakeHUD* hud = nullptr;
    FakeHero* hero = nullptr;
    PortableObject* box = nullptr;
    PortableObject* mop = nullptr;
};

TEST_F(OfferHintTest, TheGrabHintShowsOnEveryOfferUntilTheFirstReportOfNoneWhileHolding) {
    CollectObjectsTutorial2* hint = Add<CollectObjectsTutorial2>();
    const std::string grab = CollectObjectsTutorial2::kTakeText;
    // Any offer, of box or mop, writes the text again over what others set. Taking the box changes
    // nothing by itself: the sixth report, none on offer while the box is held, clears the text
    // and completes the hint. After that neither an offer nor a report of none touches the HUD, so
    // the last text stays.
    EXPECT_EQ(Texts({
                  [&] { Offer(box); },
                  // Nothing offered and nothing held: the text stays.
                  [&] { Offer(nullptr); },
                  [&] { hud->SetTutorialText("SOMETHING ELSE"); },
                  [&] { Offer(mop); },
                  [&] { hero->TakePortableObject(box); },
                  [&] { Offer(nullptr); },
                  [&] { Offer(mop); },
                  [&] { hud->SetTutorialText("SOMETHING ELSE"); },
                  [&] { Offer(nullptr); },
              }),
              (std::vector<std::string>{grab, grab, "SOMETHING ELSE", grab, grab, "", "", "SOMETHING ELSE",
                                        "SOMETHING ELSE"}));
    EXPECT_TRUE(hint->Completed());
}

TEST_F(OfferHintTest, TheMopHintFollowsEveryOfferAndClearsTextOthersSet) {
    Add<MopTutorialLegacy>();
    const std::string getMop = MopTutorialLegacy::kMopText;
    // Here any report other than the mop clears the text, even one set by others, as the fourth
    // report shows. Taking the mop leaves the text alone, and the offer after the take shows it
    // again: this hint has no completed state.
    EXPECT_EQ(Texts({
                  [&] { Offer(mop); },
                  [&] { Offer(box); },
                  [&] { hud->SetTutorialText("BRING THE BOX"); },
                  [&] { Offer(nullptr); },
                  [&] { Offer(mop); },
                  [&] { hero->TakePortableObject(mop); },
                  [&] { Offer(nullptr); },
                  [&] { Offer(mop); },
              }),
              (std::vector<std::string>{getMop, "", "BRING THE BOX", "", getMop, getMop, "", getMop}));
}

TEST_F(OfferHintTest, HintsGoneWithTheirDayLeaveTheHeroWithoutHandlers) {
    Component* grab = Add<CollectObjectsTutorial2>();
    Component* getMop = Add<MopTutorialLegacy>();
    Destroy(grab->gameObject());
    Destroy(getMop->gameObject());
    Frames(1);
    // The hero outlives both hints, so a handler left in its event would still be called by the
    // next offer.
    EXPECT_EQ(hero->PlayerHasPortableObjectNear.SubscriberCount(), 0);
    hud->SetTutorialText("KEPT");
    // An offer of the mop is one that both hints would answer with their own text, so a single
    // check covers the two.
    Offer(mop);
    EXPECT_EQ(hud->lastText, "KEPT");
}

}  // namespace
