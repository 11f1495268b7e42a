/*
 * Checks the bursts of coins that fly from a reward to a counter, and the small texts that show a
 * number or a badge. A burst test calls Burst, whose three callbacks write a name and a time into
 * two parallel lists, and then steps the game by 0.01 s until the arrivals are due. The journal
 * proves the order of the calls and ExpectTimes their moments, so start must be set right before a
 * burst whose times are compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "support/InterfaceTestKit.h"
#include "ui/BadgeCounter.h"
#include "ui/ResourcesPuff.h"
#include "ui/UIIntValue.h"

using namespace engine;
using namespace testing_support;

namespace {

constexpr float kStep = 0.01f;

class CoinBurstTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::RegisterBuilder("Main", [](Scene) {});
        SceneManager::LoadScene("Main");
        // Coin sizes are random; a fixed seed makes a failing run repeatable.
        Random::InitState(7);
        Canvas* canvas = CreateCanvas("HUD", 0);
        counters = CreateRect("Counters", canvas->transform(), {400, 100}, {300, 900});
        bucksCounter = CreateRect("Bucks", counters);
        source = CreateRect("Reward", canvas->transform(), {100, 100}, {0, -300});
    }
    void TearDown() override { Time::SetTimeScale(1); }

    // Plays a burst that writes its callbacks into the journal, with the game time of each.
    void Burst(int count, std::optional<float> startingScale = std::nullopt,
               ResourceType type = ResourceType::Bucks) {
        ResourcesPuff::Show(
            count, source, bucksCounter, type, [this] { Note("first"); }, [this] { Note("arrived"); },
            [this] { Note("last"); }, startingScale);
    }
    // Both lists grow together, so one index names the same call in each.
    void Note(const std::string& what) {
        journal.push_back(what);
        times.push_back(Time::time() - start);
    }
    // A sum of frame steps reaches an exact time in its frame or the next.
    void ExpectTimes(const std::vector<float>& expected) {
        // A fatal check, because with fewer times than expected the loop would read past the end
        // of the list.
        ASSERT_EQ(times.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            // For 0.9 s the window is 0.8999 to 0.9101 s: one step for the frame and 1e-4 for
            // rounding.
            EXPECT_GE(times[i], expected[i] - 1e-4f) << journal[i];
            EXPECT_LE(times[i], expected[i] + kStep + 1e-4f) << journal[i];
        }
    }
    void Run(int steps) { Frames(engine, steps, kStep); }
    // Finds the coins in flight as the other children of the counter's parent, so a test must not
    // add further nodes there.
    std::vector<Transform*> Coins() const {
        std::vector<Transform*> coins;
        for (Transform* child : counters->children()) {
            if (child != bucksCounter) coins.push_back(child);
        }
        return coins;
    }

    Engine engine;
    RectTransform* counters = nullptr;
    RectTransform* bucksCounter = nullptr;
    RectTransform* source = nullptr;
    float start = 0;
    std::vector<std::string> journal;
    std::vector<float> times;
};

// Up to 15 the count is the value itself. Above that, bucks are divided by 100 and gems by 10, and
// the result is held between 15 and 30. So 2500 bucks give 25, 10000 bucks would give 100 and are
// cut to 30, and 299 gems give 29 because the division rounds down.
TEST(CoinCountTest, SmallAmountsFlyOneCoinEachAndLargeOnesFifteenToThirty) {
    struct Case {
        int value;
        ResourceType type;
        int coins;
    };
    const Case cases[] = {
        {0, ResourceType::Bucks, 0},      {14, ResourceType::Bucks, 14},   {15, ResourceType::Bucks, 15},
        {1500, ResourceType::Bucks, 15},  {2500, ResourceType::Bucks, 25}, {3000, ResourceType::Bucks, 30},
        {10000, ResourceType::Bucks, 30}, {14, ResourceType::Gems, 14},    {150, ResourceType::Gems, 15},
        {299, ResourceType::Gems, 29},    {400, ResourceType::Gems, 30}};
    for (const Case& c : cases) {
        EXPECT_EQ(ResourcesPuff::GetParticlesCountFor(c.value, c.type), c.coins)
            << c.value << (c.type == ResourceType::Bucks ? " bucks" : " gems");
    }
}

TEST_F(CoinBurstTest, OneCoinCallsItsThreeCallbacksInOrderOnArrivalAfterPointNineSecondsAndIsDestroyed) {
    start = Time::time();
    Burst(1);
    ASSERT_EQ(Coins().size(), 1u);
    Transform* coin = Coins()[0];
    EXPECT_TRUE(Approximately(coin->position(), source->position()));
    // A Ref turns false once its object is destroyed, so it can still be asked after the coin has
    // gone, where the raw pointer could not.
    Ref<GameObject> flying = coin->gameObject();

    Run(20);  // 0.2 s: sprung out around the source
    float sprung = Vector3::Distance(coin->position(), source->position());
    EXPECT_GE(sprung, 30 - 1e-3f);
    EXPECT_LE(sprung, 150 + 1e-3f);

    // 89 steps are 0.89 s, just short of the arrival; two more reach 0.91 s.
    Run(69);
    EXPECT_TRUE(journal.empty());
    Run(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "arrived", "last"}));
    ExpectTimes({0.9f, 0.9f, 0.9f});
    EXPECT_FALSE(flying);  // a spent coin does not pile up under the counter
    EXPECT_TRUE(Coins().empty());
}

// Counted from 0, coin n arrives at 0.9 + 0.03 * n, which gives 0.9, 0.93 and 0.96 s. The first
// callback comes just before the first arrival and the last one just after the final arrival, each
// in the same frame, so five entries share three times.
TEST_F(CoinBurstTest, CoinsArriveThreeHundredthsApartWithTheFirstAndLastCallbacksOnce) {
    start = Time::time();
    Burst(3);
    EXPECT_EQ(Coins().size(), 3u);
    Run(100);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "arrived", "arrived", "arrived", "last"}));
    ExpectTimes({0.9f, 0.9f, 0.93f, 0.96f, 0.96f});
    Run(1);
    EXPECT_TRUE(Coins().empty());

    // Coins fly on game time.
    journal.clear();
    times.clear();
    Time::SetTimeScale(0);
    Burst(2);
    // Two seconds with game time stopped, over twice the flight: no callback may come and both
    // coins must still be there.
    Run(200);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Coins().size(), 2u);
}

TEST_F(CoinBurstTest, CoinsGrowFromARandomSizeUnlessAStartingScaleIsGiven) {
    Burst(6, 1.0f);
    for (Transform* coin : Coins()) EXPECT_FLOAT_EQ(coin->localScale().x, 1);
    // The sixth coin arrives at 0.9 + 5 * 0.03 = 1.05 s, so after 1.1 s the next list holds new
    // coins alone.
    Run(110);
    ASSERT_TRUE(Coins().empty());

    Burst(6);
    std::vector<Transform*> coins = Coins();
    ASSERT_EQ(coins.size(), 6u);
    // The range check would also pass if the six coins had full size, so at least one must be
    // visibly smaller.
    bool someSmaller = false;
    for (Transform* coin : coins) {
        EXPECT_GE(coin->localScale().x, 0.6f);
        EXPECT_LE(coin->localScale().x, 1.0f);
        someSmaller = someSmaller || coin->localScale().x < 0.99f;
    }
    EXPECT_TRUE(someSmaller);
    Run(80);  // near the end of the first coin's flight
    EXPECT_GT(coins[0]->localScale().x, 0.97f);
}

// With no coin to wait for, the last callback is made inside Show itself, and the first and
// arrival callbacks are left out. Code that waits for the last one therefore goes on for a zero
// amount and for an unknown type too.
TEST_F(CoinBurstTest, NothingToFlyCallsBackAtOnce) {
    Burst(0);
    EXPECT_EQ(journal, std::vector<std::string>{"last"});
    Burst(5, std::nullopt, static_cast<ResourceType>(7));  // a type without a coin
    EXPECT_EQ(journal, (std::vector<std::string>{"last", "last"}));
    EXPECT_TRUE(Coins().empty());
}

class ValueTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::RegisterBuilder("Main", [](Scene) {});
        SceneManager::LoadScene("Main");
        canvas = CreateCanvas("HUD", 0);
    }
    Engine engine;
    Canvas* canvas = nullptr;
};

TEST_F(ValueTextsTest, AValueTextWritesPrefixValueAndSuffixOnEverySet) {
    RectTransform* rect = CreateRect("Multiplier", canvas->transform());
    auto* value = rect->gameObject()->AddComponent<UIIntValue>();
    value->_text = rect->gameObject()->AddComponent<Text>();
    value->_prefix = "x";
    value->SetValue(3);
    EXPECT_EQ(value->Text()->text(), "x3");
    // Emptied from outside and then set to the same value: the text must return, so SetValue may
    // not skip an unchanged number.
    value->Text()->SetText("");
    value->SetValue(3);
    EXPECT_EQ(value->Text()->text(), "x3");
    value->_postfix = " left";
    value->SetValue(-12);
    EXPECT_EQ(value->Text()->text(), "x-12 left");
    EXPECT_EQ(value->Value(), -12);
}

// Unlike the value text, the badge ignores a count it already has, except on the first set. After
// ForceHideBadge a repeated -2 therefore leaves it hidden, while 4 brings it back.
TEST_F(ValueTextsTest, ABadgeShowsNonZeroCountsAndKeepsItsCountWhenForcedOff) {
    RectTransform* rect = CreateRect("Badge", canvas->transform());
    auto* counter = rect->gameObject()->AddComponent<BadgeCounter>();
    RectTransform* badge = CreateRect("Red", rect);
    counter->_badge = badge->gameObject()->AddComponent<Image>();
    counter->_badgeText = CreateRect("Number", badge)->gameObject()->AddComponent<Text>();
    auto shown = [&] { return badge->gameObject()->activeSelf(); };

    counter->SetCounter(0);  // a fresh badge draws its first count, also 0
    EXPECT_FALSE(shown());
    counter->SetCounter(-2);
    EXPECT_TRUE(shown());
    EXPECT_EQ(counter->_badgeText->text(), "-2");

    // A custom mark replaces the text and leaves the count alone.
    counter->SetCustomBadge("!");
    EXPECT_EQ(counter->_badgeText->text(), "!");
    EXPECT_EQ(counter->Counter(), -2);

    counter->ForceHideBadge();
    counter->SetCounter(-2);
    EXPECT_FALSE(shown());
    counter->SetCounter(4);
    EXPECT_TRUE(shown());
    EXPECT_EQ(counter->_badgeText->text(), "4");
}

}  // namespace
