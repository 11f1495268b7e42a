// Cost of the characters' animators in a busy level: 200 animators on the hero's controller, each
// frame three blend floats and one trigger set on every one, 1000 frames.
#include <benchmark/benchmark.h>

#include <vector>

#include "level/BaseCharacterFullBodyAnimationType.h"
#include "platform/Engine.h"
#include "platform/animation/Animator.h"
#include "platform/content/ContentLibrary.h"

using namespace engine;

namespace {

// Times only the frame loop: each iteration builds a fresh engine and scene with the timer paused,
// runs the frames with it going, then pauses again for teardown. The builder fills the list of
// animators that the loop then drives.
constexpr int kAnimators = 200;
constexpr int kFrames = 1000;

void BM_AnimatorFrame(benchmark::State& state) {
    std::vector<int> triggers;
    for (std::string_view name : kBaseCharacterFullBodyAnimationTypeTriggers)
        triggers.push_back(Animator::StringToHash(name));
    // Hashed once up front, so the timed loop passes integers and never hashes a name.
    int speedD = Animator::StringToHash("SpeedD"), speedX = Animator::StringToHash("SpeedX"),
        speedY = Animator::StringToHash("SpeedY");
    for (auto _ : state) {
        state.PauseTiming();
        {
            Engine engine;
            ContentLibrary::Mount(HOUSEDAYS_CONTENT_DIR);
            std::vector<Animator*> animators;
            SceneManager::RegisterBuilder("Level", [&](Scene) {
                for (int i = 0; i < kAnimators; ++i) {
                    auto* animator = GameObject::Create("character")->AddComponent<Animator>();
                    animator->_controller = "Hero";
                    animators.push_back(animator);
                }
            });
            SceneManager::LoadScene("Level");
            // One untimed frame first, so that its work stays out of the measurement.
            engine.Tick(1.0f / 60);
            state.ResumeTiming();
            for (int frame = 0; frame < kFrames; ++frame) {
                // Runs from 0 to 0.999: at frame 250 SpeedD gets 0.25 and SpeedX 0.75.
                float t = static_cast<float>(frame) / kFrames;
                for (std::size_t i = 0; i < animators.size(); ++i) {
                    Animator* animator = animators[i];
                    animator->SetFloat(speedD, t);
                    animator->SetFloat(speedX, 1 - t);
                    animator->SetFloat(speedY, 0.5f);
                    // Neighbouring animators get successive triggers, and each moves on by one
                    // every frame: animator 2 at frame 3 takes index 5, wrapped by the list's
                    // size.
                    animator->SetTrigger(triggers[(static_cast<std::size_t>(frame) + i) % triggers.size()]);
                }
                engine.Tick(1.0f / 60);
            }
            // Paused before the scope closes, so destroying the engine is not timed.
            state.PauseTiming();
        }
        // The timer must be running again when the next pass pauses it.
        state.ResumeTiming();
    }
    // Inverted rate, so it reads as time per frame: three iterations divide the total by 3000.
    state.counters["per_frame"] =
        benchmark::Counter(static_cast<double>(kFrames) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_AnimatorFrame)->Unit(benchmark::kMillisecond)->Iterations(3);
