/*
 * Checks the photo card that flies to a button and calls back on arrival. Fly starts a flight
 * towards the fixture's target with a callback that counts in arrived, and the tests move time on
 * in steps and look at the card between them. They cover the timing of the flight, the state of a
 * photo taken from the pool again, the single callback even when the photo is destroyed on its
 * way, and the cases in which no photo is made.
 */
#include "screens/MetaStoryPhoto.h"

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "screens/AlbumFixture.h"

namespace {

class MetaStoryPhotoTest : public AlbumFixture {
protected:
    MetaStoryPhotoTest() {
        engine::Canvas* canvas = testing_support::CreateCanvas("Buttons", 10);
        target = testing_support::CreateRect("AlbumBtn", canvas->transform(), {120, 120}, {300, -700});
    }
    MetaStoryPhoto* Fly() {
        return MetaStoryPhoto::Create(friendEntry, target.get(), [this] { ++arrived; });
    }

    AlbumSettings friendEntry = Entry("Friend", "album_friend", "She came to visit");
    engine::Ref<engine::RectTransform> target;
    int arrived = 0;
};

TEST_F(MetaStoryPhotoTest, ThePhotoFliesToWhereTheTargetWasWhenItLeftAndThenGoesBack) {
    // Kept before the flight, because the test moves the target later and the card must still land
    // here.
    const engine::Vector3 start = target->position();
    MetaStoryPhoto* photo = Fly();
    ASSERT_NE(photo, nullptr);
    engine::Transform* card = photo->_photoGroup->transform();
    EXPECT_EQ(photo->_photo->sprite()->name, "album_friend");
    EXPECT_EQ(photo->_text->text(), "She came to visit");
    EXPECT_FALSE(photo->_button->enabled()) << "a flight cannot be tapped";

    Seconds(0.1f);
    EXPECT_NEAR(photo->_flash->color().a, 1, 0.05f);
    EXPECT_NEAR(photo->_photoGroup->alpha(), 1, 0.05f);
    Seconds(1.0f);
    EXPECT_NEAR(photo->_flash->color().a, 0, 1e-4);
    EXPECT_EQ(card->localPosition(), photo->PhotoGroupPosition()) << "held where it was taken";

    target->SetAnchoredPosition({-300, 500});  // the button moves while the photo is on its way
    // 0.1 + 1 + 1.63 = 2.73 s into the flight the card has landed and shrunk away, but the
    // callback waits for the button's pulse, which is over by 3.03 s.
    Seconds(1.63f);
    EXPECT_EQ(arrived, 0) << "the button still pulses";
    EXPECT_NEAR((card->position() - start).magnitude(), 0, 1e-3);
    EXPECT_NEAR(card->localScale().x, 0, 1e-4);
    Seconds(0.3f);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(target->localScale(), engine::Vector3::one()) << "the button pulsed back";
    EXPECT_FALSE(photo->gameObject()->activeSelf()) << "back in the pool";
    Seconds(1);
    EXPECT_EQ(arrived, 1);
}

TEST_F(MetaStoryPhotoTest, AReusedPhotoStartsAtTheCardsAuthoredPlace) {
    MetaStoryPhoto* photo = Fly();
    ASSERT_NE(photo, nullptr);
    const engine::Vector3 authored = photo->PhotoGroupPosition();
    EXPECT_EQ(authored, engine::Vector3(0, 60, 0));
    // Longer than the whole flight of about 3 s, so the photo is back in the pool, its card left
    // moved and shrunk.
    Seconds(3.5f);
    ASSERT_EQ(arrived, 1);

    MetaStoryPhoto* again = MetaStoryPhoto::CreatePreview(Entry("Street_Car", "album_street_car", "Car"));
    ASSERT_EQ(again, photo) << "the pooled photo";
    engine::Transform* card = again->_photoGroup->transform();
    EXPECT_EQ(card->localPosition(), authored);
    EXPECT_EQ(card->localRotation(), engine::Quaternion::identity());
    EXPECT_EQ(again->PhotoGroupPosition(), authored);
    EXPECT_EQ(again->_text->text(), "Car");
    EXPECT_TRUE(again->_button->enabled());
}

TEST_F(MetaStoryPhotoTest, WhoeverWaitsHearsOnceAlsoWhenTheFlightIsCutShort) {
    MetaStoryPhoto* photo = Fly();
    ASSERT_NE(photo, nullptr);
    Seconds(0.5f);
    // Half a second in, the card is still held at its place. The callback must come from the
    // destruction, and the 3 s that follow would reveal a second one.
    engine::Destroy(photo->gameObject());
    Frames(2);
    EXPECT_EQ(arrived, 1);
    Seconds(3);
    EXPECT_EQ(arrived, 1);
}

TEST_F(MetaStoryPhotoTest, NoPhotoFliesWithoutAFactoryOrATarget) {
    // The factory still exists here, so the missing target alone prevents the flight. Further down
    // it is the other way round.
    EXPECT_EQ(MetaStoryPhoto::Create(friendEntry, nullptr, [this] { ++arrived; }), nullptr);
    engine::Destroy(factory->gameObject());
    Frames(1);
    EXPECT_EQ(Fly(), nullptr);
    EXPECT_EQ(MetaStoryPhoto::CreatePreview(friendEntry), nullptr);
    Seconds(3);
    EXPECT_EQ(arrived, 0);
}

}  // namespace
