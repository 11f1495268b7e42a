/*
 * Runs the same physics scene twice and checks that the bodies end in the same places. One
 * function builds the heap, pushes it midway and returns the final positions; the test compares
 * the two lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

using namespace engine;

namespace {

// A heap of crates and balls dropped on a floor and pushed about, in an engine of its own.
std::vector<Vector3> RunHeap() {
    Engine engine;
    SceneManager::RegisterBuilder("Heap", [](Scene) {
        // The floor has no Rigidbody, so it takes no push and is left out of the positions
        // gathered at the end.
        auto* floor = GameObject::Create("floor")->AddComponent<BoxCollider>();
        floor->SetSize({20, 0.2f, 20});
        for (int i = 0; i < 30; ++i) {
            auto* object = GameObject::Create("piece");
            float f = static_cast<float>(i);
            // Heights rise by 0.7 a piece, while the remainders shift x by up to 0.9 and z by up
            // to 0.4, so the pieces do not form one straight stack.
            object->transform()->SetPosition(
                {0.3f * static_cast<float>(i % 4), 1 + 0.7f * f, 0.2f * static_cast<float>(i % 3)});
            object->transform()->SetRotation(Quaternion::Euler(7 * f, 13 * f, 0));
            if (i % 2 == 0) {
                object->AddComponent<BoxCollider>()->SetSize({0.6f, 0.4f, 0.5f});
            } else {
                object->AddComponent<SphereCollider>()->SetRadius(0.3f);
            }
            object->AddComponent<Rigidbody>()->SetMass(1 + 0.1f * f);
        }
    });
    SceneManager::LoadScene("Heap");
    std::vector<Vector3> positions;
    for (int frame = 0; frame < 200; ++frame) {
        // Frame 60 comes 1.2 s into a run of 4 s.
        if (frame == 60) {
            for (Rigidbody* body : FindObjectsOfType<Rigidbody>())
                body->AddForce({3, 0, 1}, ForceMode::Impulse);
        }
        engine.Tick(0.02f);
    }
    // The lists are compared index by index, so the order of this search must repeat too.
    for (Rigidbody* body : FindObjectsOfType<Rigidbody>()) positions.push_back(body->transform()->position());
    return positions;
}

TEST(PhysicsDeterminismTest, TheSameInputsGiveTheSamePositionsToTheBit) {
    std::vector<Vector3> first = RunHeap();
    std::vector<Vector3> second = RunHeap();
    ASSERT_EQ(first.size(), 30u);
    EXPECT_EQ(first, second);
    // The heap did spread, so the comparison means something.
    float farthest = 0;
    // No piece starts beyond x = 0.9, so passing 1 takes real movement.
    for (Vector3 position : first) farthest = std::max(farthest, std::fabs(position.x));
    EXPECT_GT(farthest, 1.0f);
}

}  // namespace
