// The fire goal in a played level: the HUD's share of burning fires, the fire sound, and the win the
// first moment none burns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SessionScene.h"
#include "level/Fire.h"
#include "level/FireTrigger.h"
#include "platform/physics/BoxCollider.h"
#include "services/SoundPlayer.h"

namespace {

using testing_session::SessionTest;
using ProgressRecord = HUDManagerServices::ProgressData;

class FireGoalTest : public SessionTest {
protected:
    // A fire level of `count` cells apart from each other (none spreads), of which the first `burning`
    // burn at the start; the goal's list has a gap that names nothing.
    void PlayLevel(int count, int burning) {
        // The builder runs when the level is loaded, not here, so the fires and the goal exist
        // only after PlayFromHome. The count must be at least 3, because the goal's list names the
        // first three cells.
        RegisterLevel("Level_A", [this, count, burning] {
            for (int i = 0; i < count; ++i) {
                auto* object = engine::GameObject::Create("FireCell" + std::to_string(i));
                auto* fire = object->AddComponent<Fire>();
                fire->_active = i < burning;
                fire->_collider = object->AddComponent<engine::BoxCollider>();
                fires.emplace_back(fire);
            }
            goal = engine::GameObject::Create("FireGoal")->AddComponent<FireTrigger>();
            goal->_completeSceneDelay = 3;
            goal->_flames = {fires[0], engine::Ref<Fire>(), fires[1], fires[2]};
            goal->FireAdded.Add([this](Fire* fire) { added.push_back(fire); });
            // Taken while the level is being built, before the goal's first push. Index
            // creationPush is therefore the push at creation, and the first-frame reports start
            // one later.
            creationPush = hud->progress.size();
        });
        StartGame();
        PlayFromHome();
        ASSERT_TRUE(goal);
    }
    // The pushes since `from`, as (percent, current number).
    std::vector<std::pair<int, int>> PushesFrom(std::size_t from) const {
        // Also checks that each push is of the fire type with a total of 0, so the tests need to
        // compare just the two values that vary.
        std::vector<std::pair<int, int>> pushes;
        for (std::size_t i = from; i < hud->progress.size(); ++i) {
            const ProgressRecord& push = hud->progress[i];
            EXPECT_EQ(push.Type(), HUDManagerServices::ProgressType::Fire);
            EXPECT_EQ(push.TotalNumber(), 0);
            pushes.emplace_back(push.Percent(), push.CurrentNumber());
        }
        return pushes;
    }
    static bool FireSounds() { return SoundPlayer::Instance()->_fireSource->isPlaying(); }

    std::vector<engine::Ref<Fire>> fires;
    engine::Ref<FireTrigger> goal;
    std::vector<Fire*> added;
    std::size_t creationPush = 0;
};

using Pushes = std::vector<std::pair<int, int>>;

TEST_F(FireGoalTest, ThreeFiresPutOutOneByOneWinTheLevelOneSecondAfterTheLast) {
    PlayLevel(3, 3);
    // The share is the fires burning over the most seen burning at once. As the cells report in
    // turn this is 1/1, 2/2 and 3/3, hence 100 three times.
    EXPECT_EQ(PushesFrom(creationPush), (Pushes{{0, 0}, {100, 0}, {100, 0}, {100, 0}}))
        << "0 at creation, then each first-frame report";
    EXPECT_EQ(added.size(), 3u);
    EXPECT_EQ(goal->ObjectsOnFireCount(), 3);
    EXPECT_EQ(goal->ObjectsTotalCount(), 3);
    EXPECT_TRUE(FireSounds());

    std::size_t from = hud->progress.size();
    fires[0]->Extinguish();
    fires[1]->Extinguish();
    // Two of three and one of three, with the fraction dropped: 66 and 33.
    EXPECT_EQ(PushesFrom(from), (Pushes{{66, 0}, {33, 0}}));
    EXPECT_TRUE(FireSounds());

    from = hud->progress.size();
    fires[2]->Extinguish();
    EXPECT_EQ(PushesFrom(from), (Pushes{{0, 0}, {0, 1}})) << "the finishing push praises once";
    EXPECT_FALSE(FireSounds());
    // 0.9 s and then 0.2 s more straddle the 1 s mark, while the goal's own delay is set to 3 s so
    // that using it would show up as a missing result.
    Seconds(0.9f);
    EXPECT_TRUE(result->shown.empty()) << "1 s, whatever the goal's own delay";
    Seconds(0.2f);
    EXPECT_EQ(result->shown.size(), 1u);

    // Lit again after the win: it counts and sounds, and the level is not won twice.
    from = hud->progress.size();
    fires[1]->SetActive(true);
    // The most seen is still 3 after the win, so one fire lit again is 1/3, or 33, and not 100.
    EXPECT_EQ(PushesFrom(from), (Pushes{{33, 0}}));
    EXPECT_EQ(added.back(), fires[1].get());
    EXPECT_EQ(goal->ObjectsOnFireCount(), 1);
    EXPECT_TRUE(FireSounds());
    fires[1]->Extinguish();
    EXPECT_EQ(PushesFrom(from).back(), (std::pair<int, int>{0, 0})) << "no second finishing push";
    // Twice the delay of a win, long enough for a second result to have appeared.
    Seconds(2.0f);
    EXPECT_EQ(result->shown.size(), 1u);
}

TEST_F(FireGoalTest, TheShareIsOfTheMostFiresSeenBurningAtOnce) {
    PlayLevel(3, 1);
    EXPECT_EQ(PushesFrom(creationPush + 1), (Pushes{{100, 0}, {100, 0}, {100, 0}}))
        << "one of three burns: that one is all there has been";
    std::size_t from = hud->progress.size();
    fires[1]->SetActive(true);
    fires[0]->Extinguish();
    // Lighting the second fire raises the most seen to 2, so 2/2 gives 100. Putting out the first
    // leaves 1/2, or 50, and with one still burning there is no win.
    EXPECT_EQ(PushesFrom(from), (Pushes{{100, 0}, {50, 0}}));
    Seconds(2.0f);
    EXPECT_TRUE(result->shown.empty());
}

TEST_F(FireGoalTest, NoFireBurningAtTheFirstReportWinsAtOnce) {
    PlayLevel(3, 0);
    // The first report finds none burning and brings the finishing push. The other two still push
    // a share, which is 0 although no fire has ever burned, and do not finish the level again.
    EXPECT_EQ(PushesFrom(creationPush + 1), (Pushes{{0, 0}, {0, 1}, {0, 0}, {0, 0}}));
    EXPECT_TRUE(added.empty());
    EXPECT_FALSE(FireSounds());
    Seconds(1.1f);
    EXPECT_EQ(result->shown.size(), 1u);
}

}  // namespace
