/*
 * Checks the colour bubble that floats over an owner in the world: its icon, its placing and
 * following, its return to the pool and the reports when it cannot be made. The fixture puts a
 * factory on the interface area and gives it one template, after which the static
 * ObjectColorBubble::Create works without being handed the factory. A returned bubble stays alive
 * but inactive, so the tests read its state through the old pointer and expect the next Create to
 * hand out the same object.
 */
#include <gtest/gtest.h>

#include "ScreenFollowScene.h"
#include "characters/ObjectColorBubble.h"
#include "characters/ObjectColorBubbleFactory.h"
#include "level/ObjectColorBubbleServices.h"
#include "platform/Log.h"

using namespace engine;
using namespace testing_support;

namespace {

// The bubble pool on the interface's full-screen rectangle; the colour icons come from the authored
// settings.
class ObjectColorBubbleTest : public test::ScreenFollowScene {
protected:
    void SetUp() override {
        ScreenFollowScene::SetUp();
        factory = area->gameObject()->AddComponent<ObjectColorBubbleFactory>();
        GameObject* root = engine.BuildPrefab([] {
            RectTransform* rect = CreateRect("ObjectColorBubble", nullptr, {120, 120});
            auto* bubble = rect->gameObject()->AddComponent<ObjectColorBubble>();
            bubble->_icon = CreateRect("Icon", rect, {80, 80})->gameObject()->AddComponent<Image>();
            return rect->gameObject();
        });
        factory->SetTemplate(root->GetComponent<ObjectColorBubble>());
    }

    static Transform* Anchor(Vector3 position) {
        GameObject* anchor = GameObject::Create("BubbleRoot");
        anchor->transform()->SetPosition(position);
        return anchor->transform();
    }

    static bool IsPooled(const ObjectColorBubble* bubble) { return !bubble->gameObject()->activeSelf(); }

    ObjectColorBubbleFactory* factory = nullptr;
};

TEST_F(ObjectColorBubbleTest, ABubbleShowsItsColoursIconOverItsOwnerAndFollowsIt) {
    Transform* anchor = Anchor({0, 0, 10});
    ObjectColorBubble* bubble = ObjectColorBubble::Create(ObjectColor::Purple, anchor);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->transform()->parent(), area);
    EXPECT_EQ(bubble->Owner(), anchor);
    EXPECT_EQ(bubble->_icon->spriteName(), "progress_purple");
    EXPECT_TRUE(Approximately(bubble->transform()->localPosition(), {0, 0, 0}, 1e-2f)) << "placed at once";

    // The owner moves 5 to the right and stays level, so a bubble placed at creation and not
    // updated afterwards would fail here.
    anchor->SetPosition({5, 0, 10});
    Frames();
    EXPECT_GT(bubble->transform()->localPosition().x, 100.0f);
    EXPECT_NEAR(bubble->transform()->localPosition().y, 0, 1e-2f);
}

TEST_F(ObjectColorBubbleTest, ABubbleGoesBackWhenItsCreatorOrItsOwnerIsDone) {
    struct Case {
        const char* name;
        bool destroyOwner;
    };
    for (const Case& c : {Case{"given back by its creator", false}, Case{"its owner destroyed", true}}) {
        SCOPED_TRACE(c.name);
        Transform* anchor = Anchor({0, 0, 10});
        ObjectColorBubble* bubble = ObjectColorBubble::Create(ObjectColor::Green, anchor);
        ASSERT_NE(bubble, nullptr);
        Frames();
        if (c.destroyOwner) {
            engine::Destroy(anchor->gameObject());
        } else {
            bubble->Destroy();
        }
        // Destroy takes the owner away at the end of a frame, so a second frame is left for the
        // bubble to notice and go back.
        Frames(2);
        EXPECT_TRUE(IsPooled(bubble));
        Transform* next = Anchor({0, 0, 10});
        // Getting the same pointer shows that the bubble was kept in the pool, not destroyed and
        // made again.
        EXPECT_EQ(ObjectColorBubble::Create(ObjectColor::Green, next), bubble) << "reused from the pool";
        EXPECT_EQ(bubble->Owner(), next);
        bubble->Destroy();
    }
}

TEST_F(ObjectColorBubbleTest, LevelCodeMakesAndGivesBackBubblesThroughItsSeam) {
    Transform* anchor = Anchor({0, 0, 10});
    Ref<ObjectColorBubbleServices> made = ObjectColorBubbleServices::Create(ObjectColor::Green, anchor);
    ASSERT_TRUE(made);
    auto* bubble = dynamic_cast<ObjectColorBubble*>(made.get());
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->_icon->spriteName(), "progress_green");
    made->Destroy();
    EXPECT_TRUE(IsPooled(bubble));
}

TEST_F(ObjectColorBubbleTest, WhatCannotBeShownIsLogged) {
    {
        LogCapture log;
        // None has no icon of its own, which costs a warning but still gives a bubble; a null
        // owner or a missing factory, below, gives null and an error.
        ObjectColorBubble* bubble = ObjectColorBubble::Create(ObjectColor::None, Anchor({0, 0, 10}));
        ASSERT_NE(bubble, nullptr) << "shown with the template's icon";
        EXPECT_EQ(log.Count(LogLevel::Warning, "no progress icon"), 1);
    }
    {
        LogCapture log;
        EXPECT_EQ(ObjectColorBubble::Create(ObjectColor::Green, nullptr), nullptr);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
    }
    // The factory sits on the interface area, so this removes the area as well; the frame lets the
    // destruction take effect before Create is tried again.
    engine::Destroy(factory->gameObject());
    Frames();
    LogCapture log;
    EXPECT_EQ(ObjectColorBubble::Create(ObjectColor::Green, Anchor({0, 0, 10})), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "no colour bubble factory"), 1);
}

}  // namespace
