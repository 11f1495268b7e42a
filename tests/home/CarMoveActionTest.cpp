// A car's drive along a road lane: shown at the lane's start, pulled up at the stop with a gentle end,
// driven off with a gentle start and hidden, also when the scene stops it half-way.
#include "home/CarMoveAction.h"

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/routines/Coroutines.h"
#include "platform/tween/Tween.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 64;
const Vector3 kFrom{-10, 0, 0};
const Vector3 kStop{0, 0, 0};
const Vector3 kTo{20, 0, 0};

class CarMoveActionTest : public testing::Test {
protected:
    CarMoveActionTest() {
        host = GameObject::Create("Host")->AddComponent<Behaviour>();
        car = GameObject::Create("Car")->transform();
        car->gameObject()->SetActive(false);
    }
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) engine.Tick(kFrame);
    }
    bool Shown() const { return car->gameObject()->activeSelf(); }

    Engine engine;
    Behaviour* host = nullptr;
    Transform* car = nullptr;
};

TEST_F(CarMoveActionTest, TheCarArrivesAtTheStopAndLaterDrivesOffAndIsHidden) {
    CarMoveAction drive(car, kFrom, kTo, kStop);
    RoutineHandle arrive = StartCoroutine(host, drive.RunArrive());
    EXPECT_TRUE(Shown());
    EXPECT_EQ(car->position(), kFrom);
    // 10 units at 10 per second, slowing down: past half-way at half the time.
    Seconds(0.5f);
    EXPECT_GT(car->position().x, -5);
    EXPECT_TRUE(arrive.IsRunning());
    Seconds(0.5f + 2 * kFrame);
    EXPECT_TRUE(arrive.IsDone());
    EXPECT_EQ(car->position(), kStop);
    Seconds(1);
    EXPECT_TRUE(Shown()) << "the car waits at the stop between the drives";

    // 20 units at 20 per second, speeding up: short of half-way at half the time.
    drive.Speed = 20;
    RoutineHandle away = StartCoroutine(host, drive.RunAway());
    Seconds(0.5f);
    EXPECT_LT(car->position().x, 10);
    EXPECT_TRUE(Shown());
    Seconds(0.5f + 2 * kFrame);
    EXPECT_TRUE(away.IsDone());
    EXPECT_EQ(car->position(), kTo);
    EXPECT_FALSE(Shown());
}

TEST_F(CarMoveActionTest, ADriveOffStoppedHalfWayStillHidesTheCar) {
    CarMoveAction drive(car, kFrom, kTo, kStop);
    car->gameObject()->SetActive(true);
    RoutineHandle away = StartCoroutine(host, drive.RunAway());
    Seconds(0.5f);
    StopCoroutine(away);
    EXPECT_FALSE(Shown());
    const Vector3 left = car->position();
    Seconds(1);
    EXPECT_EQ(car->position(), left) << "its drive ended with it";

    // An arrival stopped half-way still pulls up at the stop, where the scene leaves the car.
    RoutineHandle arrive = StartCoroutine(host, drive.RunArrive());
    Seconds(0.25f);
    StopCoroutine(arrive);
    Seconds(1);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(car->position(), kStop);

    // Driven off while a stopped arrival still pulls up: the arrival gives way.
    StopCoroutine(StartCoroutine(host, drive.RunArrive()));
    StartCoroutine(host, drive.RunAway());
    EXPECT_EQ(Tweens::PlayingCount(), 1);
    Seconds(2 + 2 * kFrame);
    EXPECT_EQ(car->position(), kTo);
    EXPECT_FALSE(Shown());
}

TEST_F(CarMoveActionTest, NoSpeedArrivesAtOnceAndAGoneCarEndsTheDrive) {
    CarMoveAction still(car, kFrom, kTo, kStop);
    still.Speed = 0;
    RoutineHandle arrive = StartCoroutine(host, still.RunArrive());
    Seconds(2 * kFrame);
    EXPECT_TRUE(arrive.IsDone());
    EXPECT_EQ(car->position(), kStop);

    CarMoveAction drive(car, kFrom, kTo, kStop);
    RoutineHandle away = StartCoroutine(host, drive.RunAway());
    Seconds(0.25f);
    Destroy(car->gameObject());
    Seconds(2 * kFrame);
    EXPECT_TRUE(away.IsDone());
    // A drive of a car that is gone does nothing.
    EXPECT_TRUE(StartCoroutine(host, drive.RunArrive()).IsDone());
}

}  // namespace
