// The paint camera: texture sizes by floor size, coverage events from sums taken on the worker thread
// (dropped in the first second, none while nothing changes, lower when wiped), one summation at a
// time, a camera destroyed while its sum runs, and the texel under a world position.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "level/PaintCamera.h"
#include "level/PaintPostprocess.h"
#include "level/PaintVfx.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/PaintBrush.h"
#include "platform/render/Shader.h"
#include "support/FakeNpc.h"
#include "support/PaintCameraRig.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::Vector3;
using engine::Vector4;
using ReactionType = NPCServices::ReactionType;

constexpr int kPaintLayer = 26;
constexpr float kFrame = 1.0f / 60;
const Color32 kWater(0, 255, 0, 0);

class WatchingNpc : public FakeNpc {
public:
    void ShowReaction(Reaction reaction, ReactionType type) override {
        if (reaction == Reaction::Negative) seen.push_back(type);
    }
    std::vector<ReactionType> seen;
};

// Holds the worker thread until released, so a summation queued behind it is still in flight.
class WorkerGate {
public:
    WorkerGate() : _held(engine::Task::Run([this] { _open.wait(false); })) {}
    ~WorkerGate() { Release(); }
    void Release() {
        _open.store(true);
        _open.notify_all();
        _held.Wait();
    }

private:
    std::atomic<bool> _open{false};
    engine::Task _held;
};

class PaintCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SceneManager::RegisterBuilder("Level", [](engine::Scene) {});
        engine::SceneManager::LoadScene("Level");
    }

    // A camera 10 over the floor looking down at its paint layer, which it never clears.
    PaintCamera* MakePaintCamera(float size) {
        PaintCamera* paint =
            test::MakePaintCamera({1, 10, 2}, size, 1u << kPaintLayer, [](PaintCamera& paint) {
                paint._collider =
                    engine::GameObject::Create("PaintFloor")->AddComponent<engine::BoxCollider>();
                paint._plane = engine::GameObject::Create("Plane")->AddComponent<engine::MeshRenderer>();
            });
        paint->StateUpdated.Add([this](Vector4 percent) { events.push_back(percent); });
        npc = engine::GameObject::Create("Bystander")->AddComponent<WatchingNpc>();
        paint->AddNPC(npc);
        return paint;
    }
    static engine::PaintBrush* Brush(Vector3 position, float radius, Color32 value, bool erase) {
        engine::GameObject* object = engine::GameObject::Create(erase ? "Mop" : "Puddle");
        object->SetLayer(kPaintLayer);
        object->transform()->SetPosition(position);
        auto* brush = object->AddComponent<engine::PaintBrush>();
        brush->_radius = radius;
        brush->_value = value;
        brush->_erase = erase;
        brush->_onlyFirstFrame = !erase;
        return brush;
    }
    // Frames, each waiting for a summation it started: what a device fast enough for 60 frames does.
    void Frames(PaintCamera* paint, int count) {
        for (int i = 0; i < count; ++i) {
            engine.Tick(kFrame);
            if (paint && paint->Calculation()) paint->Calculation()->CalculationTask().Wait();
        }
    }

    engine::Engine engine;
    engine::LogCapture log;
    std::vector<Vector4> events;
    WatchingNpc* npc = nullptr;
};

TEST_F(PaintCameraTest, TheTextureGrowsWithTheFloorInThreeStepsAndThePlaneCoversTheView) {
    const std::pair<float, int> cases[] = {{5.9f, 256},   {6, 512}, {10, 512},
                                           {10.1f, 1024}, {1, 256}, {40, 1024}};
    for (auto [size, texels] : cases) {
        SCOPED_TRACE(size);
        EXPECT_EQ(PaintCamera::TextureSizeFor(size), texels);
    }
    PaintCamera* paint = MakePaintCamera(6);
    EXPECT_EQ(paint->TextureSize(), 512);
    EXPECT_EQ(paint->_camera->targetTexture()->width(), 512);
    EXPECT_EQ(paint->_plane->transform()->position(), Vector3(1, 0.05f, 2));
    EXPECT_EQ(paint->_plane->transform()->localScale(), Vector3(12, 12, 12));
    EXPECT_EQ(engine::Shader::GetGlobalVector(engine::Shader::PropertyToID("_PaintCameraPosition")),
              Vector4(1, 10, 2, 0));
    EXPECT_EQ(engine::Shader::GetGlobalFloat(engine::Shader::PropertyToID("_PaintCameraSize")), 6);
    EXPECT_EQ(engine::Shader::GetGlobalFloat(engine::Shader::PropertyToID("_PaintFade")), 1);
    ASSERT_NE(engine::Shader::GetGlobalTexture(engine::Shader::PropertyToID("_PaintTex")), nullptr);
    EXPECT_EQ(engine::Shader::GetGlobalTexture(engine::Shader::PropertyToID("_PaintTex"))->width(), 512);
}

TEST_F(PaintCameraTest, CoverageIsQuietForADryFloorAndInTheFirstSecondAndFallsAsTheMopWipes) {
    PaintCamera* paint = MakePaintCamera(4);
    std::vector<bool> increases;
    paint->Calculation()->StateUpdated.Add([&](Vector4, bool increased) { increases.push_back(increased); });

    // A floor that never gets paint: the sums never change and nothing is raised.
    Frames(paint, 20);
    EXPECT_TRUE(increases.empty());

    // The first spill counts as a rise, but inside the first second it reaches no one.
    Brush({1, 0, 2}, 1, kWater, false);
    Frames(paint, 10);
    EXPECT_EQ(increases, std::vector<bool>{true});
    EXPECT_TRUE(events.empty());
    // Equal sums on every later summation: no event.
    Frames(paint, 60);
    EXPECT_EQ(increases.size(), 1u);
    EXPECT_TRUE(npc->seen.empty());
    Vector4 most = paint->Calculation()->MaxCalculationResult();
    EXPECT_GT(most.y, 0);

    // A second puddle after the first second: a rise that reaches the goal and the bystanders.
    Brush({-1, 0, 2}, 0.5f, kWater, false);
    Frames(paint, 20);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_FLOAT_EQ(events[0].y, 100);
    EXPECT_EQ(events[0].x, 0) << "a channel that never held paint reads 0 %";
    EXPECT_EQ(npc->seen, std::vector<ReactionType>{ReactionType::Water});
    most = paint->Calculation()->MaxCalculationResult();

    // The mop wipes part of the first puddle: lower, not a rise, and the maximum stays.
    engine::PaintBrush* mop = Brush({1.5f, 0, 2}, 0.5f, Color32(255, 255, 255, 255), true);
    Frames(paint, 4);
    mop->SetEnabled(false);
    Frames(paint, 20);
    ASSERT_GE(events.size(), 2u);
    EXPECT_LT(events.back().y, 100);
    EXPECT_GT(events.back().y, 50);
    EXPECT_FALSE(increases.back());
    EXPECT_EQ(paint->Calculation()->MaxCalculationResult(), most);
    EXPECT_EQ(npc->seen.size(), 1u);
    for (const Vector4& e : events) EXPECT_EQ(e.x + e.z + e.w, 0);
}

TEST_F(PaintCameraTest, OneSummationRunsAtATimeAndTheNextStartsAfterItIsDone) {
    PaintCamera* paint = MakePaintCamera(4);
    Frames(paint, 2);
    engine::Vector3 centre(1, 0, 2);
    Brush(centre, 1, kWater, false);
    auto gate = std::make_unique<WorkerGate>();
    // The summation started now waits behind the gate; while it is in flight no read-back happens,
    // so the texel under the puddle keeps the old picture's value.
    engine.Tick(kFrame);
    ASSERT_TRUE(paint->Calculation()->IsCalculating());
    for (int i = 0; i < 10; ++i) engine.Tick(kFrame);
    EXPECT_EQ(paint->SampleSurface(centre), Color(0, 0, 0, 0));
    gate->Release();
    paint->Calculation()->CalculationTask().Wait();
    Frames(paint, 2);
    EXPECT_EQ(paint->SampleSurface(centre), Color(0, 1, 0, 0));
}

TEST_F(PaintCameraTest, ACameraDestroyedWhileItsSumRunsLeavesTheSumItsDataUntilItEnds) {
    PaintCamera* paint = MakePaintCamera(12);
    Brush({1, 0, 2}, 3, kWater, false);
    Frames(paint, 3);
    auto gate = std::make_unique<WorkerGate>();
    engine.Tick(kFrame);
    engine.Tick(kFrame);
    std::weak_ptr<PaintCamera::CalculationThread> calculation = paint->Calculation();
    engine::Task running = paint->Calculation()->CalculationTask();
    ASSERT_FALSE(running.IsCompleted());
    engine::Destroy(paint->gameObject());
    engine.Tick(kFrame);
    EXPECT_EQ(PaintCamera::Instance(), nullptr);
    EXPECT_FALSE(calculation.expired()) << "the queued sum holds it";
    gate->Release();
    running.Wait();
    EXPECT_TRUE(calculation.expired());
    engine.Tick(kFrame);
}

TEST_F(PaintCameraTest, SampleSurfaceReadsTheTexelUnderAPointAndTheCircleEdgeOutsideIt) {
    PaintCamera* paint = MakePaintCamera(4);  // 256 texels
    auto& pixels = paint->RenderTexture()->MutablePixels();
    auto mark = [&](int x, int y, std::uint8_t id) {
        pixels[static_cast<std::size_t>(y * 256 + x)] = Color32(id, 0, 0, 255);
    };
    mark(127, 127, 1);
    mark(0, 127, 2);
    mark(255, 127, 3);
    mark(127, 0, 4);
    mark(127, 255, 5);
    Frames(paint, 2);
    struct Case {
        const char* name;
        Vector3 world;
        std::uint8_t id;
    };
    const Case cases[] = {
        {"the camera's centre", {1, 0, 2}, 1},
        {"far to the left, clamped from texel -1", {-100, 0, 2}, 2},
        {"far to the right", {100, 0, 2}, 3},
        {"far below on the picture, clamped from texel -1", {1, 0, -100}, 4},
        {"far above on the picture", {1, 0, 100}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(paint->SampleSurface(c.world), Color::FromBytes(c.id, 0, 0, 255));
    }
}

TEST_F(PaintCameraTest, TheSumCountsOnlyNearlySaturatedBytesAsTheTableOfContributionsDoes) {
    EXPECT_EQ(PaintCamera::CalculationThread::SampleColor(242), 0);
    EXPECT_NEAR(PaintCamera::CalculationThread::SampleColor(243), 0.0029f, 1e-4f);
    EXPECT_NEAR(PaintCamera::CalculationThread::SampleColor(255), 0.05f, 1e-6f);
    // Random bytes, and a length that leaves a tail past the last whole block.
    std::mt19937 random(7);
    std::vector<std::uint8_t> bytes(4 * 70001);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(random() % 2 ? 230 + random() % 26 : random() % 256);
    double table[4] = {};
    for (std::size_t i = 0; i < bytes.size(); ++i)
        table[i % 4] += PaintCamera::CalculationThread::SampleColor(bytes[i]);
    Vector4 sum = PaintCamera::CalculationThread::Sum(bytes);
    EXPECT_NEAR(sum.x, table[0], table[0] * 1e-5);
    EXPECT_NEAR(sum.y, table[1], table[1] * 1e-5);
    EXPECT_NEAR(sum.z, table[2], table[2] * 1e-5);
    EXPECT_NEAR(sum.w, table[3], table[3] * 1e-5);
    EXPECT_EQ(PaintCamera::CalculationThread::Sum({}), Vector4());
    // The largest texture, every byte saturated: no lane of the count overflows.
    std::vector<std::uint8_t> soaked(4u << 20, 255);
    EXPECT_NEAR(PaintCamera::CalculationThread::Sum(soaked).y, (1 << 20) * 0.05, 1);
}

TEST_F(PaintCameraTest, FadeTakesThePaintAwayInASecondAndTheStreamLandsOnThePaintCollider) {
    PaintCamera* paint = MakePaintCamera(4);
    Brush({1, 0, 2}, 1, kWater, false);
    Frames(paint, 4);
    EXPECT_EQ(paint->SampleSurface({1, 0, 2}), Color(0, 1, 0, 0));
    paint->Fade();
    Frames(paint, 70);
    EXPECT_EQ(engine::Shader::GetGlobalFloat(engine::Shader::PropertyToID("_PaintFade")), 0);
    EXPECT_EQ(paint->SampleSurface({1, 0, 2}), Color(0, 0, 0, 0));

    engine::GameObject* stream = engine::GameObject::Create("Stream");
    stream->SetActive(false);
    auto* vfx = stream->AddComponent<PaintVfx>();
    vfx->_particleSystem = stream->AddComponent<engine::ParticleSystem>();
    vfx->_particleCollisionEvent = stream->AddComponent<ParticleCollisionEvent>();
    stream->SetActive(true);
    EXPECT_EQ(vfx->_particleSystem->GetTriggerCollider(0), paint->Collider());
    EXPECT_EQ(vfx->_particleCollisionEvent->ParticleCollision.SubscriberCount(), 1);
    stream->SetActive(false);
    EXPECT_EQ(vfx->_particleCollisionEvent->ParticleCollision.SubscriberCount(), 0);
}

}  // namespace
