// The home's room bar animating each point: an ordinary point fills toward the new progress, a point
// that reaches a room pops the lock and starts the room's unlock story at 2.8 s, then shows the next
// room; the particles that fly the point in come from a pool and go back to it.
#include "home/UnlockRoomsProgressBar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "FakeHomeScreen.h"
#include "foundation/GameStatistics.h"
#include "foundation/SavedProgressFixture.h"
#include "home/HomeHandler.h"
#include "home/HomeLevelObjects.h"
#include "home/HouseRoomsHandler.h"
#include "home/UnlockRoomPointsVFX.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {

// Thresholds 0, 2 and 5; every room's unlock scene is one action step.
constexpr std::string_view kRooms = R"({
  "_houseRoomSettings": [
    {"_roomType": "LivingRoom", "_pointsToUnlock": 0, "_metaStories": ["Friend"]},
    {"_roomType": "Kitchen", "_pointsToUnlock": 2},
    {"_roomType": "Bedroom", "_pointsToUnlock": 3}
  ],
  "_houseRoomVisualSettings": [
    {"_roomType": "LivingRoom", "_roomIcon": "room_livingroom"},
    {"_roomType": "Kitchen", "_roomIcon": "room_kitchen"},
    {"_roomType": "Bedroom", "_roomIcon": "room_bedroom"}
  ],
  "_metaStories": [
    {"_storyType": "Friend", "_storySteps": [{"_id": "friend_walk", "_type": "Action"}]},
    {"_storyType": "Unlock_Kitchen", "_storySteps": [{"_id": "unlock_kitchen", "_type": "Action"}]},
    {"_storyType": "Unlock_Bedroom", "_storySteps": [{"_id": "unlock_bedroom", "_type": "Action"}]}
  ]
})";

constexpr float kStep = 0.01f;

class UnlockRoomsProgressBarTest : public testing_support::SavedProgressFixture {
protected:
    UnlockRoomsProgressBarTest() { ChangeSettings(kRooms); }

    template <class T>
    T* Part(const std::string& name, Transform* parent) {
        return GameObject::Create<RectTransform>(name, parent)->AddComponent<T>();
    }

    // The home at `points`, with the bar over it; the bar has drawn itself once the frame has run.
    void MakeHome(int points) {
        GameStatistics::Instance().SetRoomPoints(points);
        screen = GameObject::Create("HomeScreen")->AddComponent<FakeHomeScreen>();
        GameObject::Create("HomeLevelObjects")->AddComponent<HomeLevelObjects>();
        home = GameObject::Create("HomeHandler")->AddComponent<HomeHandler>();

        particle = GameObject::Create("Particle");
        GameObject::Create("Tilt", particle->transform());
        particle->SetActive(false);

        auto* root = GameObject::Create<RectTransform>("UnlockRoomsProgressBar");
        root->SetActive(false);
        bar = root->AddComponent<UnlockRoomsProgressBar>();
        bar->_unlockRoomsLevel = Part<Text>("Level", root->transform());
        bar->_progressBarFill = Part<Image>("Fill", root->transform());
        static_cast<RectTransform*>(bar->_progressBarFill->transform())->SetSizeDelta({400, 40});
        bar->_progressBarTempFill = Part<Image>("TempFill", root->transform());
        bar->_lockIcon = Part<Image>("Lock", root->transform());
        bar->_roomIcon = Part<Image>("Room", root->transform());
        vfx = Part<UnlockRoomPointsVFX>("PointsVfx", root->transform());
        vfx->_vfxParticleTemplate = particle;
        bar->_pointsVfx = vfx;
        root->SetActive(true);
        Advance(kStep);
    }

    void Advance(float seconds) {
        for (float t = 0; t < seconds - kStep / 2; t += kStep) game->Tick(kStep);
    }
    // From the moment of the point.
    void AdvanceTo(float seconds) {
        Advance(seconds - elapsed);
        elapsed = seconds;
    }
    void EarnPoint() {
        home->HouseRoomsHandler().MetaStoryWasCompleted(MetaStoryType::Friend);
        elapsed = 0;
    }

    bool Ran(const std::string& call) const {
        return std::find(screen->calls.begin(), screen->calls.end(), call) != screen->calls.end();
    }
    std::string Icon() const { return bar->_roomIcon->sprite() ? bar->_roomIcon->sprite()->name : ""; }
    bool TempFillShown() const { return bar->_progressBarTempFill->gameObject()->activeSelf(); }
    int Particles() const { return vfx->transform()->childCount(); }

    FakeHomeScreen* screen = nullptr;
    HomeHandler* home = nullptr;
    UnlockRoomsProgressBar* bar = nullptr;
    UnlockRoomPointsVFX* vfx = nullptr;
    GameObject* particle = nullptr;
    float elapsed = 0;
};

TEST_F(UnlockRoomsProgressBarTest, AnOrdinaryPointFillsTheTemporaryBarFirstThenTheRealOne) {
    MakeHome(0);
    EXPECT_EQ(bar->_unlockRoomsLevel->text(), "1");
    EXPECT_EQ(Icon(), "room_kitchen");
    EXPECT_FALSE(TempFillShown());

    EarnPoint();
    EXPECT_TRUE(TempFillShown());
    EXPECT_EQ(Particles(), 10);
    AdvanceTo(0.72f);
    EXPECT_NEAR(bar->_progressBarTempFill->fillAmount(), 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(bar->_progressBarFill->fillAmount(), 0.0f);
    AdvanceTo(0.78f);
    EXPECT_FLOAT_EQ(bar->_progressBarFill->fillAmount(), 0.0f);
    AdvanceTo(1.1f);
    EXPECT_GT(bar->_progressBarFill->fillAmount(), 0.0f);
    EXPECT_LT(bar->_progressBarFill->fillAmount(), 0.5f);
    AdvanceTo(1.38f);
    EXPECT_TRUE(TempFillShown());
    AdvanceTo(1.43f);
    EXPECT_NEAR(bar->_progressBarFill->fillAmount(), 0.5f, 1e-3f);
    EXPECT_FALSE(TempFillShown());
    // Nothing was prepared or started for an ordinary point.
    EXPECT_TRUE(screen->calls.empty());
}

TEST_F(UnlockRoomsProgressBarTest, AReachedRoomPopsTheLockStartsItsStoryAndShowsTheNextRoom) {
    MakeHome(1);
    EarnPoint();
    EXPECT_TRUE(Ran("prepare none"));
    AdvanceTo(1.43f);
    EXPECT_NEAR(bar->_progressBarFill->fillAmount(), 1.0f, 1e-3f);
    AdvanceTo(1.83f);
    EXPECT_NEAR(bar->_lockIcon->color().a, 0.0f, 1e-3f);
    EXPECT_NEAR(bar->_lockIcon->transform()->localScale().x, 2.0f, 1e-3f);
    AdvanceTo(2.0f);
    EXPECT_NE(bar->_roomIcon->transform()->localScale().x, 1.0f);

    AdvanceTo(2.77f);
    EXPECT_FALSE(Ran("run unlock_kitchen"));
    AdvanceTo(2.83f);
    EXPECT_TRUE(Ran("run unlock_kitchen"));

    AdvanceTo(3.17f);
    EXPECT_EQ(bar->_unlockRoomsLevel->text(), "1");
    AdvanceTo(3.23f);
    EXPECT_EQ(bar->_unlockRoomsLevel->text(), "2");
    EXPECT_EQ(Icon(), "room_bedroom");
    AdvanceTo(3.7f);
    EXPECT_NEAR(bar->_lockIcon->color().a, 1.0f, 1e-3f);
    EXPECT_NEAR(bar->_lockIcon->transform()->localScale().x, 1.0f, 1e-3f);
    EXPECT_NEAR(bar->_roomIcon->transform()->localScale().x, 1.0f, 1e-3f);
    // The Bedroom needs three points and none is earned yet: the fill stays drained.
    EXPECT_FLOAT_EQ(bar->_progressBarFill->fillAmount(), 0.0f);
    EXPECT_FALSE(TempFillShown());
}

TEST_F(UnlockRoomsProgressBarTest, TheLastRoomStartsItsStoryAndKeepsNumberIconAndLockAsTheyWere) {
    MakeHome(4);
    EarnPoint();
    AdvanceTo(2.83f);
    EXPECT_TRUE(Ran("run unlock_bedroom"));
    AdvanceTo(4.0f);
    EXPECT_EQ(bar->_unlockRoomsLevel->text(), "2");
    EXPECT_EQ(Icon(), "room_bedroom");
    EXPECT_NEAR(bar->_progressBarFill->fillAmount(), 1.0f, 1e-3f);
    EXPECT_NEAR(bar->_lockIcon->color().a, 0.0f, 1e-3f);
    EXPECT_NEAR(bar->_lockIcon->transform()->localScale().x, 2.0f, 1e-3f);
}

TEST_F(UnlockRoomsProgressBarTest, ALaterPointKeepsThePendingUnlockStoryAndRedrawsTheBarWhole) {
    MakeHome(1);
    EarnPoint();
    // The lock has popped and the icon bounces when, before the kitchen's story starts, a second
    // point arrives (2 -> 3).
    AdvanceTo(2.5f);
    ASSERT_FALSE(Ran("run unlock_kitchen"));
    EarnPoint();
    // The bar shows the points before it, whole: number, icon and lock, none shrunk or faded.
    EXPECT_EQ(bar->_unlockRoomsLevel->text(), "2");
    EXPECT_EQ(Icon(), "room_bedroom");
    for (Graphic* part :
         {static_cast<Graphic*>(bar->_unlockRoomsLevel.get()), static_cast<Graphic*>(bar->_roomIcon.get()),
          static_cast<Graphic*>(bar->_lockIcon.get())}) {
        EXPECT_FLOAT_EQ(part->color().a, 1.0f);
        EXPECT_FLOAT_EQ(part->transform()->localScale().x, 1.0f);
    }
    AdvanceTo(0.4f);
    EXPECT_TRUE(Ran("run unlock_kitchen"));
    AdvanceTo(1.5f);
    EXPECT_NEAR(bar->_progressBarFill->fillAmount(), 1.0f / 3.0f, 1e-3f);
}

TEST_F(UnlockRoomsProgressBarTest, ParticlesComeBackToThePoolWhenTheyLandOrAreKilledOnTheWay) {
    MakeHome(0);
    // No particles asked for: an empty slot and no particle taken.
    Sequence none = vfx->Spawn(0, {}, {}, vfx->transform(), bar);
    EXPECT_EQ(none.Duration(), 0.0f);
    EXPECT_EQ(Particles(), 0);

    EarnPoint();
    EXPECT_EQ(Particles(), 10);
    EXPECT_EQ(vfx->PooledCount(), 0);
    // The last leaves at 0.2 + 9 x 0.06 s and flies 0.7 s.
    AdvanceTo(1.4f);
    EXPECT_LT(vfx->PooledCount(), 10);
    AdvanceTo(1.5f);
    EXPECT_EQ(vfx->PooledCount(), 10);

    // A second burst reuses them; a third point kills its flights, which hand them back at once.
    EarnPoint();
    EXPECT_EQ(Particles(), 10);
    AdvanceTo(0.5f);
    home->HouseRoomsHandler().MetaStoryWasCompleted(MetaStoryType::Friend);
    EXPECT_EQ(Particles(), 10);
    Advance(1.6f);
    EXPECT_EQ(vfx->PooledCount(), 10);
    EXPECT_EQ(Particles(), 10);
}

}  // namespace
