// Frame cost at home on day 3: the authored home scene with the hero in a room, the product-set buttons
// of that room's current pair over the furniture, the story bubble over the hero bouncing (a story is
// waiting), and the girl and the cat wandering. The scene settles for a few seconds first;
// each iteration is one 60 Hz frame. The counters say what the frame had on screen.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <string>

#include <unistd.h>

#include "characters/CatController.h"
#include "characters/GirlCharacter.h"
#include "characters/PlayerCharacter.h"
#include "foundation/GameStatistics.h"
#include "foundation/MetaStoryType.h"
#include "foundation/SettingsOverrideGate.h"
#include "home/HomeHandler.h"
#include "home/HouseRoomsHandler.h"
#include "home/ProductSetSelectButton.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/content/ContentLibrary.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/KeyValueStore.h"
#include "screens/HomeScreen.h"
#include "screens/MetaBubble.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60;

int ShownSetButtons() {
    int shown = 0;
    for (ProductSetSelectButton* button : FindObjectsOfType<ProductSetSelectButton>()) {
        shown += button->gameObject()->activeInHierarchy() ? 1 : 0;
    }
    return shown;
}

void BM_HomeFrame(benchmark::State& state) {
    // A player home after day 2, kept out of the user's own progress.
    std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("housedays-home-frame-" + std::to_string(getpid()));
    DataFolder::Set(data);
    SettingsOverrideGate::Pass();
    {
        Engine engine;
        // The characters' footsteps are logged as information; the frame should not pay for printing.
        Log::SetMinimumLevel(LogLevel::Warning);
        if (!ContentLibrary::Mount(HOUSEDAYS_CONTENT_DIR)) {
            state.SkipWithError("the content does not mount");
            return;
        }
        GameStatistics& statistics = GameStatistics::Instance();
        for (MetaStoryType story :
             {MetaStoryType::HouseDreamAndPurchase, MetaStoryType::Friend, MetaStoryType::Unlock_Kitchen}) {
            statistics.StartMetaStory(story);
            statistics.CompleteMetaStory(story);
        }
        // The cat lives in the house as a furnishing of its own.
        statistics.ProductWasPaid("general_cat_1", "home", std::nullopt, false);
        statistics.ProductWasSelected("general_cat_1");
        // Day 3 with the kitchen open: the kitchen's flowers are the waiting story.
        statistics.SetRoomPoints(3);
        statistics.SetLevelIndex(2);
        // Opened as the day's end opens it, over a main scene of its own.
        SceneManager::RegisterBuilder("Main", [](Scene) {});
        SceneManager::LoadScene("Main");
        HomeScreen::Show(nullptr);
        for (int i = 0; i < 5 * 60; ++i) engine.Tick(kFrame);
        if (!FindObjectOfType<HomeScreen>()) {
            state.SkipWithError("the home screen does not open");
            return;
        }
        // The bubble as the screen shows it for a waiting story; should the visit have none, it is
        // shown over the hero's head directly, so that the frame always has it bouncing.
        MetaBubble* bubble = FindObjectOfType<MetaBubble>(true);
        PlayerCharacter* hero = HomeHandler::Instance() ? HomeHandler::Instance()->MainCharacter() : nullptr;
        if (bubble && !bubble->IsActive() && hero) {
            bubble->Initialize(nullptr, hero->HeadTransform(), {});
            bubble->Show();
        }
        for (int i = 0; i < 2 * 60; ++i) engine.Tick(kFrame);
        GirlCharacter* girl = FindObjectOfType<GirlCharacter>();
        CatController* cat = FindObjectOfType<CatController>();
        const Vector3 girlFrom = girl ? girl->transform()->position() : Vector3::zero();
        const Vector3 catFrom = cat ? cat->transform()->position() : Vector3::zero();
        for (auto _ : state) engine.Tick(kFrame);

        // How far the two walked while measured, in metres: zero means they stood still.
        if (girl) state.counters["girl_walked"] = Vector3::Distance(girlFrom, girl->transform()->position());
        if (cat) state.counters["cat_walked"] = Vector3::Distance(catFrom, cat->transform()->position());
        state.counters["hero_room"] =
            HomeHandler::Instance()
                ? static_cast<double>(HomeHandler::Instance()->HouseRoomsHandler().ActiveRoomType())
                : -1;

        state.counters["bubble_shown"] = bubble && bubble->IsActive() ? 1 : 0;
        state.counters["set_buttons_shown"] = ShownSetButtons();
    }
    KeyValueStore::CloseCurrent();
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_HomeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
