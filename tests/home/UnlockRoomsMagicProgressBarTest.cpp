// The result screen's still room bar, drawn once from the saved room points.
#include "home/UnlockRoomsMagicProgressBar.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/GameStatistics.h"
#include "foundation/SavedProgressFixture.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {

// Thresholds 0, 2 and 5.
constexpr std::string_view kRooms = R"({
  "_houseRoomSettings": [
    {"_roomType": "LivingRoom", "_pointsToUnlock": 0},
    {"_roomType": "Kitchen", "_pointsToUnlock": 2},
    {"_roomType": "Bedroom", "_pointsToUnlock": 3}
  ],
  "_houseRoomVisualSettings": [
    {"_roomType": "Bedroom", "_roomIcon": "room_bedroom"},
    {"_roomType": "Kitchen", "_roomIcon": "room_kitchen"},
    {"_roomType": "LivingRoom", "_roomIcon": "room_livingroom"}
  ]
})";

class MagicBarTest : public testing_support::SavedProgressFixture {
protected:
    // Runs before each test body, so a test may call ChangeSettings again and replace only the
    // lists it names; the others keep what is set here.
    MagicBarTest() { ChangeSettings(kRooms); }

    template <class T>
    T* Part(const std::string& name, Transform* parent) {
        return GameObject::Create<RectTransform>(name, parent)->AddComponent<T>();
    }
    // Made switched off, as in its screen, so that it wakes with its parts set.
    UnlockRoomsMagicProgressBar* Make(int points) {
        // The points go in before the root is switched on below, because the bar draws itself on
        // waking and is not asked to redraw afterwards.
        GameStatistics::Instance().SetRoomPoints(points);
        auto* root = GameObject::Create<RectTransform>("MagicBar");
        root->SetActive(false);
        auto* bar = root->AddComponent<UnlockRoomsMagicProgressBar>();
        bar->_unlockRoomsLevel = Part<Text>("Level", root->transform());
        bar->_progressBarFill = Part<Image>("Fill", root->transform());
        bar->_progressBarTempFill = Part<Image>("TempFill", root->transform());
        bar->_lockIcon = Part<Image>("Lock", root->transform());
        bar->_roomIcon = Part<Image>("Room", root->transform());
        root->SetActive(true);
        return bar;
    }
};

TEST_F(MagicBarTest, ShowsTheRoomWorkedTowardAndTheWayToIt) {
    struct Case {
        int points;
        std::string level;
        float fill;
        bool lock;
        std::string icon;
    };
    // The fill is the share of the way from the last threshold reached to the next. With 4 points
    // the Kitchen's 2 is passed and the Bedroom's 5 lies ahead, so it is (4 - 2) / (5 - 2) = 2/3.
    // Standing exactly on a threshold, as 2 does, starts the next room at 0.
    const Case cases[] = {
        {0, "1", 0.0f, true, "room_kitchen"},
        {1, "1", 0.5f, true, "room_kitchen"},
        {2, "2", 0.0f, true, "room_bedroom"},
        {4, "2", 2.0f / 3.0f, true, "room_bedroom"},
        // The last threshold: the last index, full, no lock.
        {5, "2", 1.0f, false, "room_bedroom"},
        {40, "2", 1.0f, false, "room_bedroom"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        // Each row makes a new bar, as a bar already drawn would not take up the new points.
        // Earlier bars stay in the scene, which does no harm since the checks read through this
        // bar's own parts.
        UnlockRoomsMagicProgressBar* bar = Make(c.points);
        EXPECT_EQ(bar->_unlockRoomsLevel->text(), c.level);
        EXPECT_FLOAT_EQ(bar->_progressBarFill->fillAmount(), c.fill);
        EXPECT_EQ(bar->_lockIcon->gameObject()->activeSelf(), c.lock);
        EXPECT_FALSE(bar->_progressBarTempFill->gameObject()->activeSelf());
        EXPECT_EQ(bar->_roomIcon->spriteName(), c.icon);
    }
}

TEST_F(MagicBarTest, ARoomWithoutVisualSettingsShowsNoIconAndTheRest) {
    // Only the icon list is replaced. The thresholds remain 0, 2 and 5, so 1 point is still half
    // of the way to the Kitchen, which now has no icon entry.
    ChangeSettings(
        R"({"_houseRoomVisualSettings": [{"_roomType": "LivingRoom", "_roomIcon": "room_livingroom"}]})");
    // Must exist before Make, since the warning is logged while the bar wakes and draws.
    LogCapture log;
    UnlockRoomsMagicProgressBar* bar = Make(1);
    EXPECT_EQ(bar->_roomIcon->spriteName(), "");
    EXPECT_EQ(bar->_unlockRoomsLevel->text(), "1");
    EXPECT_FLOAT_EQ(bar->_progressBarFill->fillAmount(), 0.5f);
    EXPECT_TRUE(bar->_lockIcon->gameObject()->activeSelf());
    EXPECT_EQ(log.Count(LogLevel::Warning, "Kitchen has no visual settings"), 1);
}

}  // namespace
