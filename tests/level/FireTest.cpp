// Fire cells: the first-frame report, spreading to neighbours that do not burn, and the burn time that
// a cell keeps while it is out.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "level/Fire.h"
#include "level/Vfx.h"
#include "platform/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/ParticleSystem.h"

namespace {

// A step that adds up exactly, so "more than 3 s" falls on a known frame.
constexpr float kStep = 0.25f;

class FireTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SceneManager::RegisterBuilder("Main", [](engine::Scene) {});
        engine::SceneManager::LoadScene("Main");
        game.Tick(kStep);
    }

    // A cell with its flame and collider, listened to from its first report on.
    Fire* Cell(const std::string& name, bool burning) {
        auto* object = engine::GameObject::Create(name);
        object->transform()->SetPosition({static_cast<float>(cells.size()), 0, 0});
        auto* fire = object->AddComponent<Fire>();
        fire->_active = burning;
        fire->_collider = object->AddComponent<engine::BoxCollider>();
        auto* flame = object->AddComponent<engine::ParticleSystem>();
        flame->SetPlayOnAwake(false);
        flame->Stop(false, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        auto* vfx = object->AddComponent<Vfx>();
        vfx->_lifetime = -1;
        vfx->_particleSystem = flame;
        fire->_vfx = vfx;
        fire->StateChanged.Add([this](Fire* cell, bool value) { reports.emplace_back(cell, value); });
        cells.emplace_back(fire);
        return fire;
    }
    static void Link(Fire* a, Fire* b) {
        a->_neighbours.emplace_back(b);
        b->_neighbours.emplace_back(a);
    }
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) game.Tick(kStep);
    }
    static bool Shows(const Fire* cell) {
        return cell->_collider->enabled() && cell->_vfx->_particleSystem->isEmitting();
    }

    engine::Engine game;
    std::vector<engine::Ref<Fire>> cells;
    std::vector<std::pair<Fire*, bool>> reports;
};

TEST_F(FireTest, EachCellReportsItsAuthoredStateOnItsFirstFrameAndShowsIt) {
    Fire* burning = Cell("Burning", true);
    Fire* out = Cell("Out", false);
    EXPECT_TRUE(reports.empty());
    Seconds(kStep);
    EXPECT_EQ(reports, (std::vector<std::pair<Fire*, bool>>{{burning, true}, {out, false}}));
    EXPECT_TRUE(Shows(burning));
    EXPECT_FALSE(out->_collider->enabled());
    EXPECT_FALSE(out->_vfx->_particleSystem->isEmitting());

    // Unchanged values change nothing; a change reports and shows.
    out->SetActive(false);
    burning->SetActive(true);
    EXPECT_EQ(reports.size(), 2u);
    burning->Extinguish();
    burning->Extinguish();
    EXPECT_EQ(reports.size(), 3u);
    EXPECT_FALSE(burning->_collider->enabled());
    EXPECT_FALSE(burning->_vfx->_particleSystem->isEmitting());
}

TEST_F(FireTest, ABurningCellSpreadsOnlyOnceItHasBurnedMoreThanItsTime) {
    struct Case {
        const char* name;
        bool neighbourBurns;
        bool neighbourLit;
    };
    const Case cases[] = {
        {"a neighbour that does not burn is lit", false, true},
        {"neighbours that all burn: nothing is lit and the clock starts again", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fire* source = Cell("Source", true);
        Fire* neighbour = Cell("Neighbour", c.neighbourBurns);
        Link(source, neighbour);
        Seconds(kStep);  // the first frame's reports
        reports.clear();

        Seconds(3.0f - kStep);  // exactly 3 s burned: not yet more
        EXPECT_TRUE(reports.empty());
        Seconds(kStep);
        EXPECT_FLOAT_EQ(source->Lifetime(), 0.0f) << "the clock restarts at every spread";
        if (c.neighbourLit) {
            EXPECT_EQ(reports, (std::vector<std::pair<Fire*, bool>>{{neighbour, true}})) << "reported once";
            EXPECT_TRUE(Shows(neighbour));
        } else {
            EXPECT_TRUE(reports.empty());
        }
        engine::Destroy(source->gameObject());
        engine::Destroy(neighbour->gameObject());
        Seconds(kStep);
        reports.clear();
    }
}

TEST_F(FireTest, ACellLitBySpreadingCountsItsOwnBurningBeforeItSpreads) {
    // Made first, the second cell is updated before the first in every frame: the frame that lights
    // it does not count for it.
    Fire* second = Cell("Second", false);
    Fire* first = Cell("First", true);
    Fire* third = Cell("Third", false);
    Link(first, second);
    Link(second, third);
    Seconds(3.25f);  // the first cell's spread lights the second, its only neighbour
    ASSERT_TRUE(second->Active());
    EXPECT_FALSE(third->Active());
    Seconds(3.0f);
    EXPECT_FALSE(third->Active()) << "the second has burned exactly 3 s of its own";
    Seconds(kStep);
    EXPECT_TRUE(third->Active());
}

TEST_F(FireTest, ACellPutOutKeepsItsBurnTimeAndResumesFromItWhenLitAgain) {
    Fire* source = Cell("Source", true);
    Fire* neighbour = Cell("Neighbour", false);
    Link(source, neighbour);
    Seconds(2.5f);
    source->Extinguish();
    Seconds(10.0f);
    EXPECT_FLOAT_EQ(source->Lifetime(), 2.5f) << "no counting while out, and no reset";
    EXPECT_FALSE(neighbour->Active());

    source->SetActive(true);
    Seconds(0.5f);
    EXPECT_FALSE(neighbour->Active()) << "3 s burned in all is not more than 3 s";
    Seconds(kStep);
    EXPECT_TRUE(neighbour->Active());
}

TEST_F(FireTest, ANeighbourThatIsGoneIsPassedOver) {
    Fire* source = Cell("Source", true);
    Fire* gone = Cell("Gone", false);
    Link(source, gone);
    engine::Destroy(gone->gameObject());
    Seconds(kStep);
    Seconds(3.5f);
    EXPECT_TRUE(source->Active());
    EXPECT_FLOAT_EQ(source->Lifetime(), 0.5f);
}

}  // namespace
