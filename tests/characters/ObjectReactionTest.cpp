/*
 * Checks the emoji that pop up over objects: their bounce, rise, fade and return to the pool, the
 * rule of one at a time over an object, and the home objects that trigger them. The first fixture
 * registers four templates with a factory, and ObjectReaction::Create takes an emoji from there by
 * type index. Time moves in fixed steps, so the timed expectations are tied to a count of frames
 * since the emoji appeared. The second fixture adds a cat and a toy and raises the hero's
 * ObjectCanBeTaken event by hand, as there is no hero in the scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenFollowScene.h"
#include "characters/ObjectHomeEmoji.h"
#include "characters/ObjectReaction.h"
#include "characters/ObjectReactionFactory.h"
#include "characters/PlayerCharacterObjectReaction.h"
#include "level/ObjectReactionServices.h"
#include "level/PlayerCharacterServices.h"
#include "level/PortableObject.h"
#include "platform/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

using namespace engine;
using namespace testing_support;

namespace {

// Twenty steps make a second, so an emoji's two-second life is 40 steps.
constexpr float kStep = 0.05f;
// The size an emoji should settle at; a bounce that ended at 1 would lose the template's own
// scale.
constexpr float kRestScale = 1.5f;

// Emoji 0, 3, 7 and 12 on the interface's full-screen rectangle, each template larger than a unit so
// that its own size can be told from the bounce's.
class ObjectReactionTest : public test::ScreenFollowScene {
protected:
    void SetUp() override {
        ScreenFollowScene::SetUp();
        factory = area->gameObject()->AddComponent<ObjectReactionFactory>();
        std::vector<ObjectReaction*> templates;
        // Index 3 is second in the list and 12 is at position 3, so a factory that looked
        // templates up by position instead of by type index would hand out the wrong one.
        for (int index : {0, 3, 7, 12}) templates.push_back(BuildTemplate(index));
        factory->SetTemplates(templates);
    }

    ObjectReaction* BuildTemplate(int index) {
        GameObject* root = engine.BuildPrefab([index] {
            RectTransform* rect = CreateRect("ObjectReaction" + std::to_string(index), nullptr, {80, 80});
            rect->SetLocalScale({kRestScale, kRestScale, kRestScale});
            auto* reaction = rect->gameObject()->AddComponent<ObjectReaction>();
            reaction->SetTypeIndex(index);
            reaction->_image = rect->gameObject()->AddComponent<Image>();
            return rect->gameObject();
        });
        return root->GetComponent<ObjectReaction>();
    }

    static GameObject* Thing(const std::string& name, Vector3 position = {0, 0, 10}) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition(position);
        return object;
    }

    // The emoji rising over `object` now, if any.
    ObjectReaction* ShownOver(const Transform* object) const {
        // Inactive children are passed over, since a pooled emoji is not on show whatever object
        // it last belonged to; the result is null when nothing matches.
        for (Transform* child : area->children()) {
            auto* reaction = child->gameObject()->GetComponent<ObjectReaction>();
            if (reaction && child->gameObject()->activeSelf() && reaction->ObjectTransform() == object)
                return reaction;
        }
        return nullptr;
    }

    static bool IsPooled(const ObjectReaction* reaction) { return !reaction->gameObject()->activeSelf(); }
    static float Scale(const ObjectReaction* reaction) { return reaction->transform()->localScale().x; }

    ObjectReactionFactory* factory = nullptr;
};

TEST_F(ObjectReactionTest, AnEmojiPopsUpOverItsObjectRisesFadesAndGoesBackAfterItsLifetime) {
    GameObject* box = Thing("Box");
    ObjectReaction* reaction = ObjectReaction::Create(3, box->transform());
    ASSERT_NE(reaction, nullptr);
    EXPECT_EQ(reaction->TypeIndex(), 3);
    EXPECT_EQ(reaction->transform()->parent(), area);
    EXPECT_EQ(reaction->_image->color(), Color::white());
    EXPECT_FLOAT_EQ(Scale(reaction), 0.25f) << "the bounce starts small";
    Vector3 start = reaction->transform()->localPosition();
    EXPECT_NEAR(start.x, 0, 1e-2f);
    EXPECT_GT(start.y, 0) << "placed at once, above the object";

    Frames(10, kStep);  // 0.5 s: the bounce is over
    EXPECT_NEAR(Scale(reaction), kRestScale, 1e-3f);
    Frames(10, kStep);  // 1 s: half way
    // The fade is even: half of the two seconds leaves half the alpha.
    EXPECT_NEAR(reaction->_image->color().a, 0.5f, 0.05f);
    Vector3 middle = reaction->transform()->localPosition();
    EXPECT_GT(middle.y, start.y) << "it rises";
    // 18 more steps make 38, or 1.9 s, a little short of the two-second life.
    Frames(18, kStep);  // 1.9 s
    EXPECT_FALSE(IsPooled(reaction));
    EXPECT_GT(reaction->transform()->localPosition().y, middle.y);
    // 42 steps, or 2.1 s: far enough past the end that rounding in the summed steps cannot matter.
    Frames(4, kStep);
    EXPECT_TRUE(IsPooled(reaction));
    EXPECT_LT(reaction->_image->color().a, 0.01f);
    EXPECT_FALSE(ObjectReaction::IsShownOver(box->transform()));
}

TEST_F(ObjectReactionTest, AnObjectShowsOneEmojiAtATime) {
    GameObject* box = Thing("Box");
    GameObject* chair = Thing("Chair", {3, 0, 10});
    ObjectReaction* first = ObjectReaction::Create(0, box->transform());
    ASSERT_NE(first, nullptr);
    // The object is claimed by the call itself, so the second Create fails before a frame has run.
    EXPECT_EQ(ObjectReaction::Create(3, box->transform()), nullptr) << "a second one in the same frame";
    EXPECT_NE(ObjectReaction::Create(0, chair->transform()), nullptr) << "another object has its own";
    Frames(36, kStep);  // 1.8 s
    EXPECT_EQ(ObjectReaction::Create(0, box->transform()), nullptr) << "still rising";

    Frames(6, kStep);  // past 2 s
    ASSERT_TRUE(IsPooled(first));
    // The chair's emoji 0 began in the same frame and is back too, so of two free instances the
    // pool has to give out the box's.
    ObjectReaction* again = ObjectReaction::Create(0, box->transform());
    EXPECT_EQ(again, first) << "the same emoji, from the pool";
    EXPECT_EQ(ShownOver(box->transform()), again);
}

TEST_F(ObjectReactionTest, AnEmojiWhoseObjectIsDestroyedMidRiseGoesBackAndPopsUpAtItsOwnSizeNextTime) {
    GameObject* box = Thing("Box");
    // Kept so that the box can still be asked about by address once it is gone.
    const Transform* boxTransform = box->transform();
    ObjectReaction* reaction = ObjectReaction::Create(0, box->transform());
    engine::Destroy(box);  // gone at the end of the next frame, while the emoji still grows
    Frames(2, kStep);
    EXPECT_TRUE(IsPooled(reaction));
    EXPECT_FALSE(ObjectReaction::IsShownOver(boxTransform));
    float cut = Scale(reaction);
    // Below 1 on the way to 1.5, the emoji was plainly cut off while growing; without that the
    // checks after it would prove little.
    ASSERT_LT(cut, kRestScale - 0.5f);
    // Half a second, in which a bounce still running would have reached its end.
    Frames(10, kStep);
    EXPECT_FLOAT_EQ(Scale(reaction), cut) << "its bounce died with its return";

    GameObject* chair = Thing("Chair");
    ObjectReaction* again = ObjectReaction::Create(0, chair->transform());
    ASSERT_EQ(again, reaction);
    // Reuse starts from 0.25 and ends at 1.5 again: the size to grow to must not be read from the
    // scale the cut-off bounce left behind.
    EXPECT_FLOAT_EQ(Scale(again), 0.25f);
    Frames(12, kStep);
    EXPECT_NEAR(Scale(again), kRestScale, 1e-3f);
}

TEST_F(ObjectReactionTest, AnEmojiDestroyedWithoutGoingBackBlocksItsObjectNoLonger) {
    GameObject* box = Thing("Box");
    ObjectReaction* reaction = ObjectReaction::Create(0, box->transform());
    ASSERT_NE(reaction, nullptr);
    // Destroyed directly, the emoji is not handed back to the pool, so the claim on the box has to
    // end with the emoji itself.
    engine::Destroy(reaction->gameObject());
    Frames();
    EXPECT_FALSE(ObjectReaction::IsShownOver(box->transform()));
    EXPECT_NE(ObjectReaction::Create(0, box->transform()), nullptr);
}

TEST_F(ObjectReactionTest, WhatCannotBeShownIsLoggedAndBlocksNothing) {
    GameObject* box = Thing("Box");
    {
        LogCapture log;
        // No template has index 5; the failed call must not leave the box claimed.
        EXPECT_EQ(ObjectReaction::Create(5, box->transform()), nullptr);
        EXPECT_EQ(log.Count(LogLevel::Error, "5"), 1);
    }
    EXPECT_FALSE(ObjectReaction::IsShownOver(box->transform()));
    EXPECT_EQ(ObjectReaction::Create(0, nullptr), nullptr);

    engine::Destroy(factory->gameObject());
    Frames();
    LogCapture log;
    EXPECT_EQ(ObjectReaction::Create(0, box->transform()), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "no emoji factory"), 1);
}

TEST_F(ObjectReactionTest, LevelCodeShowsEmojiThroughItsSeam) {
    GameObject* hero = Thing("Hero");
    ObjectReactionServices::Create(12, hero->transform());
    // The seam's result is not used, so the emoji is looked up by the object it rises over.
    ObjectReaction* shown = ShownOver(hero->transform());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->TypeIndex(), 12);
}

TEST_F(ObjectReactionTest, AHomeObjectPicksItsEmojiFromTheListItIsGivenOrItsOwn) {
    struct Case {
        std::string name;
        std::vector<int> own;
        bool givesList;
        std::vector<int> given;
        int shown;
    };
    // A null list means the object's own one is used, while a list that is given but empty means
    // emoji 0 and does not fall back to the own 7. One-entry lists keep the pick predictable.
    const std::vector<Case> cases = {
        {"its own list", {7}, false, {}, 7},
        {"an empty own list", {}, false, {}, 0},
        {"the caller's list", {7}, true, {3}, 3},
        {"an empty list from the caller", {7}, true, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* cat = Thing("Cat " + c.name);
        auto* emoji = cat->AddComponent<ObjectHomeEmoji>();
        emoji->_homeEmoji = c.own;
        emoji->CreateReaction(c.givesList ? &c.given : nullptr);
        ObjectReaction* shown = ShownOver(cat->transform());
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->TypeIndex(), c.shown);
    }
}

// A cat at home that reacts to the hero reaching for a green object.
class PlayerCharacterObjectReactionTest : public ObjectReactionTest {
protected:
    static PlayerCharacterObjectReaction* Cat(const std::string& name) {
        GameObject* cat = Thing(name, {0, 0, 12});
        auto* reaction = cat->AddComponent<PlayerCharacterObjectReaction>();
        reaction->_objectHomeEmoji = cat->AddComponent<ObjectHomeEmoji>();
        reaction->_objectColor = ObjectColor::Green;
        reaction->_reactions = {7};
        return reaction;
    }

    static PortableObject* Toy(ObjectColor color) {
        GameObject* object = Thing("Toy");
        object->AddComponent<Rigidbody>();
        object->AddComponent<BoxCollider>();
        auto* toy = object->AddComponent<PortableObject>();
        toy->_color = color;
        return toy;
    }
};

TEST_F(PlayerCharacterObjectReactionTest, AnObjectOfItsColourWithinReachShowsAnEmojiASecondLater) {
    enum class During { Nothing, Take, SwitchOff, DestroyObject, DestroyReaction, DisableFirst };
    struct Case {
        std::string name;
        ObjectColor color;
        During during;
        bool shown;
    };
    const std::vector<Case> cases = {
        {"its colour", ObjectColor::Green, During::Nothing, true},
        {"another colour", ObjectColor::Purple, During::Nothing, false},
        {"taken within the second, still switched on", ObjectColor::Green, During::Take, true},
        {"switched off within the second", ObjectColor::Green, During::SwitchOff, false},
        {"destroyed within the second", ObjectColor::Green, During::DestroyObject, false},
        {"the reaction destroyed within the second", ObjectColor::Green, During::DestroyReaction, false},
        {"offered while the reaction is disabled", ObjectColor::Green, During::DisableFirst, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerCharacterObjectReaction* reaction = Cat("Cat " + c.name);
        Transform* cat = reaction->transform();
        PortableObject* toy = Toy(c.color);
        if (c.during == During::DisableFirst) reaction->SetEnabled(false);
        // Cats of earlier cases are still in the scene and can hear this too, so the checks below
        // ask about this case's cat alone.
        PlayerCharacterServices::ObjectCanBeTaken.Raise(toy);
        Frames(10, kStep);
        switch (c.during) {
            case During::Take:
                // Taking is played by moving the toy up; it stays active, which is what counts
                // once the second is up.
                toy->transform()->SetPosition({0, 1, 10});
                break;
            case During::SwitchOff:
                toy->gameObject()->SetActive(false);
                break;
            case During::DestroyObject:
                engine::Destroy(toy->gameObject());
                break;
            case During::DestroyReaction:
                // Just the component goes; the cat and its ObjectHomeEmoji remain, so an emoji
                // missing later means the pending reaction was dropped.
                engine::Destroy(reaction);
                break;
            default:
                break;
        }
        // 18 steps since the offer make 0.9 s, and the four after them 1.1 s, on either side of
        // the one-second delay.
        Frames(8, kStep);
        EXPECT_EQ(ShownOver(cat), nullptr) << "not before the second is up";
        Frames(4, kStep);
        ObjectReaction* shown = ShownOver(cat);
        EXPECT_EQ(shown != nullptr, c.shown);
        if (shown) {
            EXPECT_EQ(shown->TypeIndex(), 7);
        }
    }
}

}  // namespace
