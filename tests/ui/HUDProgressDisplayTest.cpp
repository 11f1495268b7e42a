/*
 * Feeds hand-made progress reports to a HUDProgressDisplay and reads back what its widgets show.
 * SetUp builds the display and binds its fields by hand, Report and ItemsReport make the input,
 * and Shown and Counters turn widget state into values that one comparison can check. Texts, icons
 * and switched variants are checked straight after Show, while fills are tweened and need Run to
 * pass time first. The steps inside a test build on each other, since the display keeps its fills
 * and counters from one report to the next.
 */
#include "ui/HUDProgressDisplay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "support/InterfaceTestKit.h"

using namespace engine;
using namespace testing_support;

namespace {

// Seconds per frame: three steps are 0.15 s, half of the 0.3 s fill tween, and seven are 0.35 s,
// enough to finish it.
constexpr float kStep = 0.05f;
using ProgressData = HUDProgressDisplay::ProgressData;
using ProgressType = HUDProgressDisplay::ProgressType;

// A gauge reads the percent as the part still left, so a water report of 30 ends as the label 70%
// and a fill of 0.3.
ProgressData Report(ProgressType type, int percent, int current = 0, int total = 0) {
    ProgressData data;
    data.SetType(type);
    data.SetPercent(percent);
    data.SetCurrentNumber(current);
    data.SetTotalNumber(total);
    return data;
}

ProgressData ItemsReport(std::optional<ProgressData::ItemCounts> items) {
    ProgressData data = Report(ProgressType::Items, 0, 0, 1);
    data.SetItems(std::move(items));
    return data;
}

// The HUD's progress holder with its five variants and five colour counters; the colour icons come
// from the authored settings.
class HUDProgressDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::RegisterBuilder("Main", [](Scene) {});
        SceneManager::LoadScene("Main");
        Canvas* canvas = CreateCanvas("HUD", 0);
        RectTransform* holder = CreateRect("Progress", canvas->transform());
        display = holder->gameObject()->AddComponent<HUDProgressDisplay>();
        display->_progressWaterBase = Base("Water");
        display->_progressWaterImage = Fill(display->_progressWaterBase);
        display->_waterPercentText = Label(display->_progressWaterBase);
        display->_progressFireBase = Base("Fire");
        display->_progressFireImage = Fill(display->_progressFireBase);
        display->_firePercentText = Label(display->_progressFireBase);
        display->_progressNumberBase = Base("Number");
        display->_progressNumberTextCurrent = Label(display->_progressNumberBase);
        display->_progressNumberTextTotal = Label(display->_progressNumberBase);
        display->_progressItemsBase = Base("Items");
        for (int i = 0; i < 5; ++i) display->_progressItems.push_back(Counter(display->_progressItemsBase));
        display->_progressWiFiBase = Base("WiFi");
        display->_progressWiFi =
            CreateRect("Icon", display->_progressWiFiBase->transform())->gameObject()->AddComponent<Image>();
        display->FillRaised.Add([this] { ++raised; });
    }

    Ref<GameObject> Base(const std::string& name) {
        return CreateRect(name, display->transform())->gameObject();
    }
    Ref<Image> Fill(const Ref<GameObject>& base) {
        auto* image = CreateRect("Fill", base->transform())->gameObject()->AddComponent<Image>();
        image->SetType(Image::Type::Filled);
        return image;
    }
    Ref<Text> Label(const Ref<GameObject>& base) {
        return CreateRect("Text", base->transform())->gameObject()->AddComponent<Text>();
    }
    Ref<ProgressItem> Counter(const Ref<GameObject>& base) {
        RectTransform* rect = CreateRect("Counter", base->transform());
        auto* item = rect->gameObject()->AddComponent<ProgressItem>();
        item->_icon = CreateRect("Icon", rect)->gameObject()->AddComponent<Image>();
        item->_check = CreateRect("Check", rect)->gameObject()->AddComponent<Image>();
        item->_counterBase = CreateRect("Number", rect)->gameObject();
        item->_counter =
            CreateRect("Text", item->_counterBase->transform())->gameObject()->AddComponent<Text>();
        return item;
    }
    // Which variants are on, in the order water, fire, number, items, WiFi.
    std::vector<bool> Shown() const {
        // activeSelf reads each base's own switch, whatever its parents do. Comparing all five
        // also catches a variant that the previous report left on.
        return {display->_progressWaterBase->activeSelf(), display->_progressFireBase->activeSelf(),
                display->_progressNumberBase->activeSelf(), display->_progressItemsBase->activeSelf(),
                display->_progressWiFiBase->activeSelf()};
    }
    struct CounterView {
        bool shown;
        std::string icon;
        std::string number;
        bool check;
        bool operator==(const CounterView&) const = default;
    };
    std::vector<CounterView> Counters() const {
        std::vector<CounterView> views;
        for (const auto& item : display->_progressItems) {
            // The last value is true only if the tick is on and the number's base is off, so a
            // counter showing both, or neither, reads as false. Icon and text are read from hidden
            // counters too, which is how leftovers of an earlier report become visible.
            views.push_back({item->gameObject()->activeSelf(), item->_icon->spriteName(),
                             item->_counter->text(),
                             item->_check->gameObject()->activeSelf() && !item->_counterBase->activeSelf()});
        }
        return views;
    }
    void Run(int steps) { Frames(engine, steps, kStep); }

    Engine engine;
    HUDProgressDisplay* display = nullptr;
    int raised = 0;
};

TEST_F(HUDProgressDisplayTest, AGaugeShowsWhatIsDoneAndTweensItsFillToWhatIsLeft) {
    display->Show(Report(ProgressType::Water, 30));
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_EQ(display->_waterPercentText->text(), "70%");
    Run(3);  // half way through 0.3 s
    EXPECT_GT(display->WaterProgress(), 0.3f);
    EXPECT_LT(display->WaterProgress(), 1.0f);
    Run(4);
    EXPECT_FLOAT_EQ(display->WaterProgress(), 0.3f);
    EXPECT_EQ(raised, 0);

    // 130 counts as 100 left: the label is 0% and the target rises from 0.3 to 1, which raises the
    // event. No frame runs before the check, so the event has to come from Show itself, not from
    // the end of the tween. -20 counts as 0 left and gives 100%.
    display->Show(Report(ProgressType::Water, 130));
    EXPECT_EQ(display->_waterPercentText->text(), "0%");
    EXPECT_EQ(raised, 1);  // more left than shown
    display->Show(Report(ProgressType::Water, -20));
    EXPECT_EQ(display->_waterPercentText->text(), "100%");

    // The fire gauge works alike, and only a rising fill counts as more to do.
    display->Show(Report(ProgressType::Fire, 40));
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false, false, false}));
    EXPECT_EQ(display->_firePercentText->text(), "60%");
    // Lets the fill settle at 0.4 before the count is cleared, so the report of 60 starts from a
    // resting fill and its rise to 0.6 is the one event. Going back to 40 lowers the fill and adds
    // none.
    Run(7);
    raised = 0;
    display->Show(Report(ProgressType::Fire, 60));
    EXPECT_EQ(raised, 1);
    Run(7);
    display->Show(Report(ProgressType::Fire, 40));
    Run(7);
    EXPECT_EQ(raised, 1);
    EXPECT_FLOAT_EQ(display->FireProgress(), 0.4f);

    // A day starts with both gauges full at once; a fill still running is dropped.
    display->Show(Report(ProgressType::Fire, 10));
    // This is 0.1 s into the 0.3 s tween. If ResetFills left it running, the 0.5 s that follow
    // would take the fire fill to 0.1 instead of leaving it at 1.
    Run(2);
    display->ResetFills();
    Run(10);
    EXPECT_FLOAT_EQ(display->FireProgress(), 1);
    EXPECT_FLOAT_EQ(display->WaterProgress(), 1);
}

TEST_F(HUDProgressDisplayTest, CountsAndTheConnectionIconFollowTheirReports) {
    display->Show(Report(ProgressType::Number, 3, 3, 5));
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true, false, false}));
    EXPECT_EQ(display->_progressNumberTextCurrent->text(), "3");
    EXPECT_EQ(display->_progressNumberTextTotal->text(), "5");

    display->Show(Report(ProgressType::WiFi, 0, 0, 1));
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, false, true}));
    EXPECT_EQ(display->_progressWiFi->color(), Color::black());
    display->Show(Report(ProgressType::WiFi, 1, 1, 1));
    EXPECT_EQ(display->_progressWiFi->color(), Color::green());
}

TEST_F(HUDProgressDisplayTest, ColourCountersShowTheGoalsColoursInTheOrderTheGoalAddedThem) {
    ProgressData::ItemCounts items;
    items.Set(ObjectColor::Yellow, 2);
    // A count of 0 still takes a counter: green keeps second place, with the tick shown instead of
    // its number. The two counters beyond the three colours are switched off, their icon and text
    // never set.
    items.Set(ObjectColor::Green, 0);
    items.Set(ObjectColor::Purple, 1);
    display->Show(ItemsReport(items));
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, true, false}));
    EXPECT_EQ(Counters(), (std::vector<CounterView>{{true, "progress_yellow", "2", false},
                                                    {true, "progress_green", "0", true},
                                                    {true, "progress_purple", "1", false},
                                                    {false, "", "", false},
                                                    {false, "", "", false}}));

    // A colour without an icon in the settings keeps the icon the counter had.
    ProgressData::ItemCounts fewer;
    // The first counter takes the count 1 but still has progress_yellow from the report before,
    // and the second changes from green to yellow. The third is merely switched off, so its purple
    // icon and its 1 can still be read.
    fewer.Set(static_cast<ObjectColor>(7), 1);
    fewer.Set(ObjectColor::Yellow, 0);
    display->Show(ItemsReport(fewer));
    EXPECT_EQ(Counters(), (std::vector<CounterView>{{true, "progress_yellow", "1", false},
                                                    {true, "progress_yellow", "0", true},
                                                    {false, "progress_purple", "1", false},
                                                    {false, "", "", false},
                                                    {false, "", "", false}}));

    // No colours at all: the holder shows and the counters stay as they are.
    display->Show(Report(ProgressType::Number, 1, 1, 2));
    display->Show(ItemsReport(std::nullopt));
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, true, false}));
    EXPECT_TRUE(display->_progressItems[1]->gameObject()->activeSelf());
}

}  // namespace
