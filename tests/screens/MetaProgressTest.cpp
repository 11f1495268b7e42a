// The day-progress dots: hidden when made, the played days checked, today's dot and the period's end
// animated.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "foundation/GameSettings.h"
#include "foundation/GameStatistics.h"
#include "foundation/SavedProgressFixture.h"
#include "home/Meta.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "screens/MetaProgressElement.h"
#include "screens/MetaProgressHandler.h"
#include "screens/MetaProgressItem.h"

using namespace engine;

namespace {

// Settings and clock are set in the constructor because a handler row fills itself from them as
// soon as it is made. Three days a period let every expected row be written out as three flags.
class MetaProgressTest : public testing_support::SavedProgressFixture {
protected:
    MetaProgressTest() {
        ChangeSettings(R"({
          "_daysPerMetaStory": 3,
          "_metaStories": [{"_storyType": "Friend"}],
          "_metaVisualSettings": [{"_metaStoryType": "Friend", "_metaStoryImage": "story_friend"}]
        })");
        // Everything of the widgets runs on real time.
        Time::SetTimeScale(0);
    }
    // The time scale is shared by the whole process. Left at 0, it would keep scaled time standing
    // still in the tests that run after this one.
    ~MetaProgressTest() override { Time::SetTimeScale(1); }

    template <class T>
    static T* Part(const std::string& name, Transform* parent) {
        return GameObject::Create<RectTransform>(name, parent)->AddComponent<T>();
    }
    // A dot with its tick and flash switched off, as authored.
    static MetaProgressItem* Dot(Transform* parent) {
        auto* root = GameObject::Create<RectTransform>("MetaProgressItem", parent);
        // Switched off before the component is added, so that the dot does not wake while its
        // pictures and parts are still unset.
        root->SetActive(false);
        auto* dot = root->AddComponent<MetaProgressItem>();
        dot->_itemImage = root->AddComponent<Image>();
        dot->_empty = Sprite::Create("day_empty", {});
        dot->_checked = Sprite::Create("day_checked", {});
        dot->_check = Part<Image>("Check", root->transform());
        dot->_splashImage = Part<Image>("Splash", root->transform());
        dot->_check->gameObject()->SetActive(false);
        dot->_splashImage->gameObject()->SetActive(false);
        return dot;
    }
    // One of the two rows, made live from a template so that it wakes with its fields set.
    template <class Row>
    Row* MakeRow(bool showBackImage = true) {
        // The parts are wired on the template and the row under test is an instance of it, so the
        // fields already hold their values when the instance wakes. A test therefore has to set
        // the day before it calls this.
        GameObject* prefab = game->BuildPrefab([showBackImage] {
            auto* root = GameObject::Create<RectTransform>("Row");
            auto* row = root->AddComponent<Row>();
            auto* group = GameObject::Create<RectTransform>("ProgressGroup", root->transform());
            row->_progressGroup = group->AddComponent<CanvasGroup>();
            row->_backImage = Part<Image>("Back", group->transform());
            row->_progressBase = GameObject::Create<RectTransform>("Dots", group->transform())->transform();
            row->_progressItemTemplate = Dot(group->transform());
            row->_goalImage = Part<Image>("Goal", group->transform());
            row->_showBackImage = showBackImage;
            // These parts belong to the element alone. As the condition is settled at compile
            // time, the branch is dropped for the handler, which need not have such fields.
            if constexpr (std::is_same_v<Row, MetaProgressElement>) {
                row->_goalBack = Part<Image>("GoalBack", group->transform());
                row->_goalBack->SetSprite(Sprite::Create("goal_back", {}));
                // The two backs differ by name, so the sprite alone tells whether the goal has
                // been marked as reached.
                row->_checkedBack = Sprite::Create("goal_back_checked", {});
                row->_splashImage = Part<Image>("GoalSplash", group->transform());
                row->_splashImage->gameObject()->SetActive(false);
            }
            return root;
        });
        return Instantiate(*prefab->GetComponent<Row>());
    }
    void Play(float seconds) {
        // Steps of 1/60 s, rounded to the nearest whole number: 0.25 s makes 15 ticks and 1 s
        // makes 60. The added half keeps a product that falls just under a whole number from
        // losing a tick.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) game->Tick(1.0f / 60.0f);
    }
    // A day is given by the level index and a flag that counts one more level as won. With three
    // days a period, index 4 without the flag is 4 - 3 = 1 day into the second period and index 3
    // is 0 days into it. Index 5 with the flag makes 5 + 1 = 6, a period just completed, which the
    // rows show as three checked dots and not as none.
    static void OnDay(int levelIndex, bool won) {
        GameStatistics::Instance().SetLevelIndex(levelIndex);
        GameStatistics::Instance().SetNeedIncreaseLevel(won);
    }
    // The picture decides the flag that is returned. A tick that disagrees is reported as a
    // failure, but the remaining dots are still read.
    static std::vector<bool> Checked(const std::vector<Ref<MetaProgressItem>>& items) {
        std::vector<bool> checked;
        for (const auto& item : items) {
            bool picture = item->_itemImage->spriteName() == "day_checked";
            EXPECT_EQ(picture, item->_check->gameObject()->activeSelf()) << "the tick goes with the picture";
            checked.push_back(picture);
        }
        return checked;
    }
    // Alpha and scale must both be exactly at their end value, so a group that is still growing
    // counts neither as hidden nor as shown.
    static bool Hidden(const CanvasGroup* group) {
        return group->alpha() == 0 && group->transform()->localScale() == Vector3::zero();
    }
    static bool Shown(const CanvasGroup* group) {
        return group->alpha() == 1 && group->transform()->localScale() == Vector3::one();
    }
};

TEST_F(MetaProgressTest, BothRowsAreHiddenWhenMadeWithTheBackImageAsAuthored) {
    for (bool showBack : {true, false}) {
        SCOPED_TRACE(showBack);
        auto* element = MakeRow<MetaProgressElement>(showBack);
        auto* handler = MakeRow<MetaProgressHandler>(showBack);
        EXPECT_TRUE(Hidden(element->_progressGroup.get()));
        EXPECT_TRUE(Hidden(handler->_progressGroup.get()));
        EXPECT_EQ(element->_backImage->enabled(), showBack);
        EXPECT_EQ(handler->_backImage->enabled(), showBack);
        EXPECT_TRUE(element->Items().empty()) << "the element waits for Initialize";
    }
}

TEST_F(MetaProgressTest, TheElementChecksThePlayedDaysAndAnimatesTodayAndThePeriodsEnd) {
    // The dots are compared twice: before the animation without today's dot, afterwards with it.
    // The wait is what AnimateProgress returns in seconds: 0 with nothing to animate, 0.2 for a
    // dot alone and 0.6 when the goal follows.
    struct Case {
        const char* name;
        int levelIndex;
        bool won;
        std::vector<bool> before;
        std::vector<bool> after;
        float wait;
        bool goalFlashed;
    };
    const Case cases[] = {
        {"first day of a period won", 4, false, {false, false, false}, {true, false, false}, 0.2f, false},
        {"last day won", 5, true, {true, true, false}, {true, true, true}, 0.6f, true},
        {"a period not started", 3, false, {false, false, false}, {false, false, false}, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OnDay(c.levelIndex, c.won);
        auto* element = MakeRow<MetaProgressElement>();
        element->Initialize(Meta::DaysPerMetaStory());
        ASSERT_EQ(element->Items().size(), 3u);
        // The number lies far beyond the three dots, yet the expected flags are those of the
        // statistics: the argument does not choose the day.
        element->UpdateProgress(99);
        EXPECT_EQ(Checked(element->Items()), c.before);

        EXPECT_FLOAT_EQ(element->AnimateProgress(), c.wait);
        // One second is more than the longest wait of 0.6 s, so every flash must be over and each
        // scale back at one by the checks below.
        Play(1.0f);
        EXPECT_EQ(Checked(element->Items()), c.after);
        for (const auto& item : element->Items()) {
            EXPECT_FALSE(item->_splashImage->gameObject()->activeSelf());
            EXPECT_EQ(item->_itemImage->transform()->localScale(), Vector3::one());
        }
        EXPECT_EQ(element->_goalBack->spriteName(), c.goalFlashed ? "goal_back_checked" : "goal_back");
        EXPECT_FALSE(element->_splashImage->gameObject()->activeSelf());
        EXPECT_EQ(element->_goalBack->transform()->localScale(), Vector3::one());
    }
}

TEST_F(MetaProgressTest, TheElementShowsTheGoalsPictureAndGrowsInAndOutOnRealTime) {
    auto* element = MakeRow<MetaProgressElement>();
    // Stops the test here if the settings gave no story, as front() on an empty list is undefined.
    ASSERT_EQ(GameSettings::Instance().MetaStories().size(), 1u);
    element->UpdateGoalImage(&GameSettings::Instance().MetaStories().front());
    EXPECT_EQ(element->_goalImage->spriteName(), "story_friend");
    element->UpdateGoalImage(nullptr);
    EXPECT_EQ(element->_goalImage->spriteName(), "story_friend") << "no story leaves the goal";

    element->Show(false);
    // The time scale is still 0, so reaching the end within 0.25 s shows that the group moves on
    // unscaled time.
    Play(0.25f);
    EXPECT_TRUE(Shown(element->_progressGroup.get()));
    element->Hide();
    Play(0.25f);
    EXPECT_TRUE(Hidden(element->_progressGroup.get()));
}

TEST_F(MetaProgressTest, TheHandlerFillsItselfWithTheDayPositionWhenMade) {
    struct Case {
        int levelIndex;
        bool won;
        std::vector<bool> checked;
    };
    // The same days as in the element's test, but the handler gets no call after it is made: it
    // shows the final state at once, today's dot included.
    for (const Case& c : {Case{4, false, {true, false, false}}, Case{5, true, {true, true, true}},
                          Case{3, false, {false, false, false}}}) {
        SCOPED_TRACE(c.levelIndex);
        OnDay(c.levelIndex, c.won);
        auto* handler = MakeRow<MetaProgressHandler>();
        EXPECT_EQ(MetaProgressHandler::MetaProgressItemCheckedIdx(), Meta::MetaProgress());
        EXPECT_EQ(Checked(handler->Items()), c.checked);
    }
}

}  // namespace
