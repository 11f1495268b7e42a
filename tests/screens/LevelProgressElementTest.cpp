// The salary widget: filled for the day and hidden, then revealed toward the next day.
#include "screens/LevelProgressElement.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/GameStatistics.h"
#include "foundation/SavedProgressFixture.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/routines/Coroutines.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {

// Salary levels of five days from day 1: 100, 125, 150, ...
constexpr std::string_view kSalary = R"({
  "_levelRewartSettings": {
    "_startReward": {"_fromLevel": 1, "_moneyReward": 100},
    "_increaseRewardInterval": 5,
    "_increaseMoneyRewardValue": 25
  }
})";

// Builds the widget from bare objects instead of an authored scene, so each part it animates is
// set here by hand. A test then calls OnDay to fill it and, where needed, starts Show and plays
// frames.
class LevelProgressElementTest : public testing_support::SavedProgressFixture {
protected:
    LevelProgressElementTest() {
        // The salary table has to be in place before Initialize reads it, so it is changed ahead
        // of everything else.
        ChangeSettings(kSalary);
        // Everything of the widget runs on real time.
        Time::SetTimeScale(0);
        auto* root = GameObject::Create<RectTransform>("LevelProgress");
        element = root->AddComponent<LevelProgressElement>();
        auto* levelGroup = GameObject::Create<RectTransform>("LevelGroup", root->transform());
        auto* salaryGroup = GameObject::Create<RectTransform>("SalaryGroup", root->transform());
        element->_levelGroup = levelGroup->AddComponent<CanvasGroup>();
        element->_salaryGroup = salaryGroup->AddComponent<CanvasGroup>();
        element->_levelText = Part<Text>("Level", levelGroup);
        element->_salaryLevelText = Part<Text>("SalaryLevel", salaryGroup);
        element->_salaryText = Part<Text>("Salary", salaryGroup);
        element->_salaryProgress = Part<Image>("Progress", salaryGroup);
        element->_crossImage = Part<Image>("Cross", salaryGroup);
        element->_additionalSalaryAmount = Part<Text>("Raise", salaryGroup);
        element->_levelUpVFX = Part<Image>("Glow", salaryGroup);
        // The glow and the raise wait switched off, as authored.
        element->_levelUpVFX->gameObject()->SetActive(false);
        element->_additionalSalaryAmount->gameObject()->SetActive(false);
    }
    // The time scale is global, so it is put back to keep the tests that follow from running with
    // stopped time.
    ~LevelProgressElementTest() override { Time::SetTimeScale(1); }

    template <class T>
    static T* Part(const std::string& name, GameObject* parent) {
        return GameObject::Create<RectTransform>(name, parent->transform())->AddComponent<T>();
    }
    // Plays on for `seconds`, in frames of a sixtieth.
    void Play(float seconds) {
        // The half rounds to the nearest frame: 0.3 s is 18 frames, and a product falling just
        // short of 18 would otherwise be cut to 17.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) game->Tick(1.0f / 60.0f);
    }
    // Shown and Hidden compare exactly, so an animation has to land on its end values. A group
    // caught halfway is neither of the two.
    static bool Shown(const CanvasGroup* group) {
        return group->alpha() == 1 && group->transform()->localScale() == Vector3::one();
    }
    static bool Hidden(const CanvasGroup* group) {
        return group->alpha() == 0 && group->transform()->localScale() == Vector3::zero();
    }
    // Day `day` won: the current level is that day, the next the day after.
    void OnDay(int day) {
        // The saved index counts from zero, so day 7 is stored as 6.
        GameStatistics::Instance().SetLevelIndex(day - 1);
        element->Initialize();
    }

    LevelProgressElement* element = nullptr;
};

// Days 1 to 5 are salary level 1 at 100, days 6 to 10 level 2 at 125. Day 7 has one of the five
// days of its level behind it, which fills the bar to 1/5.
TEST_F(LevelProgressElementTest, DaySevenIsOnTheSecondSalaryLevelAFifthOfTheWay) {
    OnDay(7);
    EXPECT_EQ(element->_levelText->text(), "DAY 7");
    EXPECT_EQ(element->_salaryLevelText->text(), "2");
    EXPECT_EQ(element->_salaryText->text(), "125");
    EXPECT_FLOAT_EQ(element->_salaryProgress->fillAmount(), 0.2f);
    // Initialize alone must not reveal anything, however long the game runs on without Show.
    Play(1);
    EXPECT_TRUE(Hidden(element->_levelGroup.get()));
    EXPECT_TRUE(Hidden(element->_salaryGroup.get()));
}

TEST_F(LevelProgressElementTest, AtOnceBeforeANewSalaryLevelShowsItsFinalState) {
    // Day 10 is the last of level 2, so the next day, 11, brings level 3 and 100 + 2 * 25 = 150.
    // The bar stands full at this step, not empty for the new level.
    OnDay(10);
    RoutineHandle show = StartCoroutine(element, element->Show(false));
    // The final texts come before the groups appear.
    EXPECT_EQ(element->_salaryLevelText->text(), "3");
    EXPECT_EQ(element->_salaryText->text(), "150");
    EXPECT_FLOAT_EQ(element->_salaryProgress->fillAmount(), 1);
    Play(0.5f);
    EXPECT_FALSE(show.IsRunning());
    EXPECT_TRUE(Shown(element->_levelGroup.get()));
    EXPECT_TRUE(Shown(element->_salaryGroup.get()));
}

TEST_F(LevelProgressElementTest, AnimatedWithoutARaiseTheBarFillsAndNothingElse) {
    // Days 6 and 7 share salary level 2, so the bar only moves from 0 to 0.2 and the texts stay.
    OnDay(6);
    RoutineHandle show = StartCoroutine(element, element->Show(true));
    Play(0.3f);
    EXPECT_TRUE(show.IsRunning());
    // Together with the 0.3 s before it this makes 1.05 s, by which time the animation has to be
    // over.
    Play(0.75f);
    EXPECT_FALSE(show.IsRunning());
    EXPECT_FLOAT_EQ(element->_salaryProgress->fillAmount(), 0.2f);
    EXPECT_EQ(element->_salaryLevelText->text(), "2");
    EXPECT_EQ(element->_salaryText->text(), "125");
    // The fixture left both switched off, so this shows that they were not switched on for a day
    // without a raise.
    EXPECT_FALSE(element->_levelUpVFX->gameObject()->activeSelf());
    EXPECT_FALSE(element->_additionalSalaryAmount->gameObject()->activeSelf());
}

TEST_F(LevelProgressElementTest, AnimatedRaiseEndsOnTheNextSalaryLevel) {
    // Day 6 starts the second level, so the salary goes from 100 to 125 and the raise reads +25.
    OnDay(5);
    RoutineHandle show = StartCoroutine(element, element->Show(true));
    Play(3);
    EXPECT_FALSE(show.IsRunning());
    EXPECT_FLOAT_EQ(element->_salaryProgress->fillAmount(), 1);
    EXPECT_EQ(element->_salaryLevelText->text(), "2");
    EXPECT_EQ(element->_salaryText->text(), "125");
    EXPECT_TRUE(element->_levelUpVFX->gameObject()->activeSelf());
    // The glow and the raise stay switched on after the animation and are hidden by their zero
    // alpha alone.
    EXPECT_FLOAT_EQ(element->_levelUpVFX->color().a, 0);
    EXPECT_EQ(element->_additionalSalaryAmount->text(), "+25");
    EXPECT_FLOAT_EQ(element->_additionalSalaryAmount->color().a, 0);
    // The salary text has to be back at its exact size when the raise is over.
    EXPECT_EQ(element->_salaryText->transform()->localScale(), Vector3::one());
}

}  // namespace
