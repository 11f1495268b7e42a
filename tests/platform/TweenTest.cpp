/*
 * Checks tweens by ticking an engine in quarter-second frames and reading the tweened values,
 * callback logs and handle states after them. Easing curves and path geometry are tested directly,
 * without an engine. The other tests share a fixture with a loaded scene and a box to animate, and
 * use plain floats through Value where no scene object is needed. A tween made between frames is
 * already 0.25 s in after the next frame, while one made inside a frame is still at zero when that
 * frame ends; the expected numbers depend on this.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/tween/TweenShortcuts.h"

using namespace engine;

namespace {

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::RegisterBuilder("Main", [](Scene) {});
        SceneManager::LoadScene("Main");
        box = GameObject::Create("box")->transform();
    }
    // Frames of a quarter second: exact in binary, so times land on their marks.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Tick(0.25f);
    }
    // The getter and setter keep a reference to the caller's variable, so it has to outlive the
    // last tick of the tween.
    Tween Value(float& value, float end, float duration) {
        return Tweens::To<float>([&value] { return value; }, [&value](float v) { value = v; }, end, duration);
    }
    Engine engine;
    Transform* box = nullptr;
};

TEST(EaseTest, KnownPoints) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // The expected values come from the usual formulas. InExpo at 0.5 is 2^(10 * 0.5 - 10) = 1/32,
    // InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2, and an Out curve is its In curve mirrored:
    // OutBounce 0.765625 goes with InBounce 0.234375. The Back and Elastic rows go outside 0 to 1
    // on purpose.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InSine, 1.0f / 3.0f, 1.0f - std::cos(Mathf::PI / 6.0f)},
        {Ease::OutSine, 1.0f / 3.0f, 0.5f},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 1.0f / 32.0f},
        {Ease::OutExpo, 0.5f, 1.0f - 1.0f / 32.0f},
        {Ease::InCirc, 0.6f, 0.2f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.5f, 0.5f},
        {Ease::OutElastic, 0.1f, 1.25f},
        {Ease::InOutElastic, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease) << " at " << c.t;
    }
    // Walks the enumerators by number, so it covers the values from Linear to InOutBounce; an ease
    // declared outside that range would not be checked here.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 0.0f), 0.0f, 1e-6f) << e;
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 1.0f), 1.0f, 1e-6f) << e;
    }
}

TEST_F(TweenTest, ATweenBeginsInItsFrameReadsItsStartThenAndAdvancesWithGameTime) {
    float value = 0;
    engine.Tick(0.25f);
    Tween tween = Value(value, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    value = 2;  // what counts is the value when the tween begins, after its delay
    // The delay takes frames one and two, so Elapsed is still 0 after the first. The tween then
    // runs from 2 to 10: two more frames are half of its second, 2 + 8 * 0.5 = 6, and another two
    // end it.
    Frames(1);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_FLOAT_EQ(tween.Elapsed(), 0);
    Frames(1);
    EXPECT_FLOAT_EQ(value, 2);
    Frames(2);
    EXPECT_FLOAT_EQ(value, 6);
    Frames(2);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());
}

TEST_F(TweenTest, ATweenMadeDuringAFrameOnlyBeginsInThatFrame) {
    struct Starter : Behaviour {
        float value = 0;
        Tween tween;
        void Update() override {
            // The handle tests false until a tween has been assigned, which keeps later frames
            // from starting another one.
            if (!tween)
                tween = Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, 1, 1);
        }
    };
    auto* starter = GameObject::Create("starter")->AddComponent<Starter>();
    Frames(1);
    EXPECT_FLOAT_EQ(starter->tween.Elapsed(), 0);
    Frames(1);
    EXPECT_FLOAT_EQ(starter->tween.Elapsed(), 0.25f);
}

TEST_F(TweenTest, UnscaledTweensPlayWhileGameTimeIsStopped) {
    float game = 0, unscaled = 0;
    Value(game, 1, 1).SetEase(Ease::Linear);
    Value(unscaled, 1, 1).SetEase(Ease::Linear).SetUpdate(true);
    // At scale 0 the game clock stands still, so the first tween stays at 0, while the one set to
    // unscaled time gets 2 * 0.25 s = half of its way.
    Time::SetTimeScale(0);
    Frames(2);
    EXPECT_FLOAT_EQ(game, 0);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
}

TEST_F(TweenTest, SequenceTimingWithIntervalsJoinsInsertsAndCallbacks) {
    std::vector<std::string> log;
    // Makes a callback that logs its text with the game time at which it runs. The text is copied
    // into the callback; the log is held by reference.
    auto note = [&log](std::string text) {
        return [&log, text] { log.push_back(text + "@" + std::to_string(Time::time())); };
    };
    float a = 0, b = 0, c = 0;
    Sequence sequence = Tweens::NewSequence();
    // The timeline: "start" at 0, a pause to 0.5, a from 0.5 to 1. Join starts b together with a,
    // so b runs from 0.5 to 1.5 and the next appended callback waits for that end. Insert places c
    // at 0.25 to 0.5 without moving anything else, which leaves the length at 1.5 s.
    sequence.AppendCallback(note("start"))
        .AppendInterval(0.5f)
        .Append(Value(a, 1, 0.5f).SetEase(Ease::Linear).OnComplete(note("a done")))
        .Join(Value(b, 1, 1).SetEase(Ease::Linear))
        .AppendCallback(note("after b"))
        .Insert(0.25f, Value(c, 1, 0.25f).SetEase(Ease::Linear));
    sequence.OnComplete(note("sequence done"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.5f);

    Frames(1);  // made between frames, so it is 0.25 s in after the first
    EXPECT_EQ(log, std::vector<std::string>{"start@0.250000"});
    Frames(1);
    EXPECT_FLOAT_EQ(c, 1);
    EXPECT_FLOAT_EQ(a, 0);
    Frames(1);
    // At 0.75 s both are 0.25 s in: half of a's 0.5 s, a quarter of b's 1 s.
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0.25f);
    Frames(3);
    EXPECT_FLOAT_EQ(b, 1);
    // The times are those of the frames that ran the callbacks, hence 0.25 for "start". At 1.5 s
    // the last appended callback comes before the sequence's own completion.
    std::vector<std::string> expected{"start@0.250000", "a done@1.000000", "after b@1.500000",
                                      "sequence done@1.500000"};
    EXPECT_EQ(log, expected);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, LoopsRestartOrCarryOnAndEndlessOnesKeepGoing) {
    float restart = 0, incremental = 0, endless = 0;
    int steps = 0;
    Tween r = Value(restart, 1, 0.5f).SetEase(Ease::Linear).SetLoops(3);
    Value(incremental, 1, 0.5f).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
    Tween e =
        Value(endless, 1, 0.5f).SetEase(Ease::Linear).SetLoops(-1).OnStepComplete([&steps] { ++steps; });
    Frames(3);  // 0.75 s: into the second loop
    EXPECT_FLOAT_EQ(restart, 0.5f);
    // One finished loop adds its whole distance: 1 + 0.5 here, and 3 after three loops, where the
    // restarting tween is back at 0.5 and ends at 1.
    EXPECT_FLOAT_EQ(incremental, 1.5f);
    Frames(4);
    EXPECT_FLOAT_EQ(restart, 1);
    EXPECT_FLOAT_EQ(incremental, 3);
    EXPECT_FALSE(r.IsActive());
    // This makes 27 frames or 6.75 s, which is 13 whole loops of 0.5 s and half of another.
    Frames(20);
    EXPECT_TRUE(e.IsPlaying());
    EXPECT_EQ(steps, 13);  // 27 frames of 0.25 s
}

TEST_F(TweenTest, ARestartingSequenceRewindsToTheValuesItFirstRead) {
    box->SetLocalScale(Vector3(2, 2, 2));
    Sequence pulse = Tweens::NewSequence();
    pulse.Append(DOScale(box, 4, 0.5f).SetEase(Ease::Linear))
        .Append(DOScale(box, 1, 0.5f).SetEase(Ease::Linear));
    pulse.SetLoops(-1);
    Frames(2);
    EXPECT_FLOAT_EQ(box->localScale().x, 4);
    Frames(1);
    // Halfway from 4 to 1 is 2.5, so the second tween took its start from where the first one
    // ended.
    EXPECT_FLOAT_EQ(box->localScale().x, 2.5f);
    // The first loop ends at 1 s, and this stops 0.25 s into the next: halfway from 2 to 4 is 3,
    // while a start from 1 would give 2.5.
    Frames(2);  // the second loop started again from 2, not from 1
    EXPECT_FLOAT_EQ(box->localScale().x, 3);
}

TEST_F(TweenTest, KillWithAndWithoutCompleting) {
    struct Case {
        bool complete;
        float value;
        int completions;
    };
    // Three frames bring the value to 0.75. A plain kill leaves it there without OnComplete; a
    // completing kill jumps to 1 and calls it once. OnKill runs in both cases.
    for (Case c : {Case{false, 0.75f, 0}, Case{true, 1.0f, 1}}) {
        float value = 0;
        int completions = 0, kills = 0;
        Tween tween = Value(value, 1, 1).SetEase(Ease::Linear).SetId("fill");
        tween.OnComplete([&completions] { ++completions; }).OnKill([&kills] { ++kills; });
        Frames(3);
        EXPECT_EQ(Tweens::Kill("fill", c.complete), 1);
        EXPECT_FLOAT_EQ(value, c.value);
        EXPECT_EQ(completions, c.completions);
        EXPECT_EQ(kills, 1);
        EXPECT_FALSE(tween.IsActive());
        Frames(4);
        EXPECT_FLOAT_EQ(value, c.value);
    }
}

TEST_F(TweenTest, KillByTargetReachesTopLevelTagsOnlyAndIsTweeningFollowsIt) {
    auto* other = GameObject::Create("other")->transform();
    DOMove(box, Vector3(1, 0, 0), 1);
    Sequence owned = Tweens::NewSequence();
    owned.Append(DOMove(other, Vector3(1, 0, 0), 1));
    owned.SetTarget(box);
    Tween byId = DOScale(other, 2, 1).SetId(box);
    Tween untouched = DOScale(other, 3, 1);
    EXPECT_TRUE(Tweens::IsTweening(box));
    // The three are the move by its target, the sequence by the target set on it, and the scale by
    // its id. The move inside the sequence is not counted, though it dies with its owner.
    EXPECT_EQ(Tweens::Kill(box), 3);
    EXPECT_FALSE(Tweens::IsTweening(box));
    EXPECT_FALSE(byId.IsActive());
    EXPECT_TRUE(untouched.IsPlaying());
    EXPECT_EQ(Tweens::KillById(other), 0);  // other is only a target, not an id
    // Just the untouched scale is left: the other tweens on this object went with the kill above.
    EXPECT_EQ(Tweens::Kill(other), 1);
}

TEST_F(TweenTest, TweensOfADestroyedTargetDieSilentlyAndSequencesSkipThem) {
    auto* doomed = GameObject::Create("doomed")->transform();
    int callbacks = 0;
    Tween direct =
        DOMove(doomed, Vector3(5, 0, 0), 1).OnComplete([&] { ++callbacks; }).OnKill([&] { ++callbacks; });
    float value = 0;
    Sequence unowned = Tweens::NewSequence();
    // The sequence has no target of its own, so it outlives the doomed object: the first half
    // second passes without effect and the second tween still brings the value to 1.
    unowned.Append(DOMove(doomed, Vector3(5, 0, 0), 0.5f)).Append(Value(value, 1, 0.5f));
    Frames(1);
    Destroy(doomed->gameObject());
    Frames(2);  // it goes at the end of the next frame
    EXPECT_FALSE(direct.IsActive());
    // Neither OnComplete nor OnKill may run once the target is gone.
    EXPECT_EQ(callbacks, 0);
    Frames(4);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_FALSE(unowned.IsActive());
}

TEST_F(TweenTest, KillsFromInsideCallbacksAreSafe) {
    float value = 0;
    int updates = 0, completions = 0;
    // Declared before it is assigned, so that the callback can hold a reference to the handle it
    // will kill.
    Tween self;
    self = Value(value, 1, 1).OnUpdate([&] {
        ++updates;
        self.Kill();
    });
    self.OnComplete([&] { ++completions; });
    Sequence sequence = Tweens::NewSequence();
    // The sequence kills itself along with the rest from its own first callback. Although KillAll
    // is asked to complete, the later callback must not run, so completions stays 0.
    sequence.AppendCallback([&] { Tweens::KillAll(true); }).AppendInterval(1).AppendCallback([&] {
        ++completions;
    });
    Frames(4);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Tweens::PlayingCount(), 0);
}

TEST_F(TweenTest, RotationsTakeTheShortestWayAndPathsEndOnTheirLastPoint) {
    box->SetRotation(Quaternion::Euler(0, 0, 350));
    DORotate(box, Vector3(0, 0, 10), 1).SetEase(Ease::Linear);
    Transform* walker = GameObject::Create("walker")->transform();
    Tween path = DOPath(walker, {{0, 10, 0}, {10, 10, 0}}, 1, PathType::CatmullRom);
    Frames(2);
    // From 350 to 10 the short way is 20 degrees through 0, which is reached at half time; the
    // long way round would be at 180.
    EXPECT_NEAR(Mathf::DeltaAngle(box->eulerAngles().z, 0), 0, 1e-3f);
    Frames(2);
    EXPECT_TRUE(Approximately(walker->position(), Vector3(10, 10, 0)));
    EXPECT_FALSE(path.IsActive());
}

TEST(TweenPathTest, ConstantSpeedAlongStraightLines) {
    // The length is 3 + 1 = 4, so 0.5 lies 2 units along the first leg and 0.875 lies 3.5 units
    // along, halfway up the second. The argument 2 is past the end and gives the last point.
    TweenPath path({{0, 0, 0}, {3, 0, 0}, {3, 1, 0}}, PathType::Linear);
    EXPECT_FLOAT_EQ(path.Length(), 4);
    EXPECT_TRUE(Approximately(path.PointAt(0.5f), Vector3(2, 0, 0)));
    EXPECT_TRUE(Approximately(path.PointAt(0.875f), Vector3(3, 0.5f, 0)));
    EXPECT_TRUE(Approximately(path.PointAt(2), Vector3(3, 1, 0)));
    TweenPath curve({{0, 0, 0}, {5, 5, 0}, {10, 0, 0}}, PathType::CatmullRom);
    // The curve is symmetric, so half of its length falls on the middle waypoint; the wider
    // tolerance allows for the curve being measured approximately.
    EXPECT_TRUE(Approximately(curve.PointAt(0.5f), Vector3(5, 5, 0), 1e-2f));
}

}  // namespace
