/*
 * Plays a walk clip with timed foot events and records, frame by frame, which footprint renderer
 * is on. The animator and the footsteps component sit on the same object, and the events travel
 * from the clip to the component by name. The log then confirms how many events of each name
 * arrived and that none went untaken.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/CharacterFootSteps.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/animation/Animator.h"
#include "platform/json/Node.h"
#include "platform/render/MeshRenderer.h"

using namespace engine;

namespace {

// A one-second walk whose two feet land together a quarter in, and the left one again at three
// quarters.
constexpr const char* kWalk = R"({"layers": [{"name": "Base", "defaultState": "Walk", "states": [
    {"name": "Walk", "length": 1, "loop": true, "events": [
        {"time": 0.25, "name": "LeftFootStep"}, {"time": 0.25, "name": "RightFootStep"},
        {"time": 0.75, "name": "LeftFootStep"}]}]}]})";

TEST(CharacterFootStepsTest, AFootEventFlashesItsFootprintForTheFrameItCameIn) {
    Engine engine;
    SceneManager::RegisterBuilder("Main", [](Scene) {});
    SceneManager::LoadScene("Main");
    LogCapture log;
    GameObject* model = GameObject::Create("Model");
    auto footprint = [&](const char* name) {
        auto* renderer = GameObject::Create(name, model->transform())->AddComponent<MeshRenderer>();
        // Both prints start hidden, so the first frames prove that nothing shows before an event.
        renderer->SetEnabled(false);
        return renderer;
    };
    auto* steps = model->AddComponent<CharacterFootSteps>();
    steps->_leftFootStep = footprint("LeftFootStep");
    steps->_rightFootStep = footprint("RightFootStep");
    json::Node node;
    std::string error;
    ASSERT_TRUE(json::Parse(kWalk, node, error));
    std::vector<ContentError> errors;
    auto* animator = model->AddComponent<Animator>();
    animator->SetController(AnimatorController::Parse(node, "Walk", errors));
    ASSERT_TRUE(errors.empty());

    struct Shown {
        bool left, right;
        bool operator==(const Shown&) const = default;
    };
    std::vector<Shown> frames;
    // Frame n ends at n x 0.1 seconds. The events at 0.25 fall in frame 3 (0.2 to 0.3) and the one
    // at 0.75 in frame 8 (0.7 to 0.8), each gone a frame later. Nine frames end at 0.9, before the
    // one-second clip loops.
    for (int frame = 0; frame < 9; ++frame) {
        engine.Tick(0.1f);
        frames.push_back({steps->_leftFootStep->enabled(), steps->_rightFootStep->enabled()});
    }
    const std::vector<Shown> expected = {{false, false}, {false, false}, {true, true},
                                         {false, false}, {false, false}, {false, false},
                                         {false, false}, {true, false},  {false, false}};
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i], expected[i]) << "frame " << i + 1;
    }
    EXPECT_EQ(log.Count(LogLevel::Info, "LeftFootStep"), 2);
    EXPECT_EQ(log.Count(LogLevel::Info, "RightFootStep"), 1);
    EXPECT_FALSE(log.Contains("nothing took"));
}

}  // namespace
