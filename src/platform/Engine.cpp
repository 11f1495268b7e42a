/*
 * Drives the frame loop, the fixed-step clock, and the start-up and teardown of an engine. Tick
 * advances the clock first, then runs component walks and service phases in a fixed order, with
 * destruction at the end. Engines form a stack through `current` and _previous, so they must be
 * destroyed in reverse order of creation. After TearDown, which runs once, Tick does nothing.
 */
#include "platform/Engine.h"

#include <algorithm>
#include <atomic>

#include "platform/EngineScenes.h"

namespace engine {
namespace {

Engine* current = nullptr;

std::atomic<std::size_t> nextServiceSlot{0};

// Fixed steps owed after a long frame are capped so that one huge tick cannot stall the loop.
constexpr int kMaxFixedStepsPerTick = 1000;

}  // namespace

std::size_t detail::NextServiceSlot() {
    // The counter is shared by all engines and never goes back, so the first service type gets 0
    // and the next 1. Being atomic, it gives types first used on different threads different
    // slots.
    return nextServiceSlot++;
}

Engine::Engine() : _scenes(std::make_unique<Scenes>()) {
    _previous = current;
    current = this;
    // This scene and the prefab scene are held outside the `loaded` list, so code that walks that
    // list must deal with them separately, as TearDown does.
    _scenes->dontDestroyOnLoad = std::make_unique<SceneData>();
    _scenes->dontDestroyOnLoad->handle = -1;
    _scenes->dontDestroyOnLoad->name = "DontDestroyOnLoad";
    _scenes->dontDestroyOnLoad->loaded = true;
    _scenes->prefabs = std::make_unique<SceneData>();
    _scenes->prefabs->handle = -2;
    _scenes->prefabs->name = "Prefabs";
}

Engine::~Engine() {
    TearDown();
    // Latest first, each out of its slot before it goes, so that one may still ask for an older one.
    while (!_services.empty()) {
        std::unique_ptr<ServiceBase> last = std::move(_services.back());
        _services.pop_back();
        _serviceSlots[last->slot] = nullptr;
        last.reset();
    }
    // Restored last, so that services can still reach this engine through Current() while they are
    // destroyed.
    current = _previous;
}

Engine& Engine::Current() {
    // Needs a living engine; where there may be none, ask HasCurrent first.
    return *current;
}
bool Engine::HasCurrent() {
    return current != nullptr;
}

void Engine::SetRealClock(std::function<double()> secondsSinceStartup) {
    _clock.realClock = std::move(secondsSinceStartup);
}

void Engine::Tick(float unscaledSeconds) {
    if (_tornDown) return;
    // Marks the frame as under way until Tick returns, which makes InFrame true for every callback
    // below.
    Running frame(_running);
    // Negative lengths become 0, so time never runs backwards.
    unscaledSeconds = std::max(0.0f, unscaledSeconds);
    _clock.frameCount += 1;
    _clock.manualRealTime += unscaledSeconds;
    _clock.unscaledDeltaTime = unscaledSeconds;
    _clock.unscaledTimeNanos += Clock::Nanos(unscaledSeconds);
    // Only game time is scaled: a 0.1 s frame at time scale 0.5 adds 0.1 s unscaled and 0.05 s of
    // game time.
    _clock.deltaTime = unscaledSeconds * _clock.timeScale;
    _clock.timeNanos += Clock::Nanos(_clock.deltaTime);

    ProcessSceneOperations();
    Phase(FramePhase::Input).Raise();
    RunPendingStarts();
    RunFixedSteps();
    // A second pass, because input and fixed steps may have added components whose Start must come
    // before their first Update.
    RunPendingStarts();
    _updates.ForEach(_nextOrder, [](Component* c) { c->Update(); });
    Phase(FramePhase::Routines).Raise();
    Phase(FramePhase::Tweens).Raise();
    Phase(FramePhase::Animation).Raise();
    _lateUpdates.ForEach(_nextOrder, [](Component* c) { c->LateUpdate(); });
    Phase(FramePhase::Navigation).Raise();
    Phase(FramePhase::Layout).Raise();
    Phase(FramePhase::Render).Raise();
    Phase(FramePhase::EndOfFrame).Raise();
    ProcessDelayedDestroys();
    ProcessDestroyQueue();
    CompactComponents();
}

void Engine::RunPendingStarts() {
    _starts.ForEach(_nextOrder, [this](Component* c) {
        // Taken off the list and flagged before Start runs, so nothing that Start sets off finds
        // the component still waiting.
        _starts.Remove(c->_order);
        c->_startCalled = true;
        JoinPhases(c);
        c->Start();
    });
}

void Engine::RunFixedSteps() {
    // Read once, so a callback that changes the fixed step affects the next frame, not this one.
    float step = _clock.fixedDeltaTime;
    std::int64_t stepNanos = Clock::Nanos(step);
    // Scaled time feeds the steps, and the remainder carries over: with a 0.02 s step, a 0.05 s
    // frame runs two steps and leaves 0.01 s.
    _fixedAccumulator += _clock.deltaTime;
    int steps = 0;
    float frameDelta = _clock.deltaTime;
    // A small tolerance keeps 0.02 s frames from losing a step to rounding.
    while (_fixedAccumulator + 1e-6f >= step && steps < kMaxFixedStepsPerTick) {
        _fixedAccumulator -= step;
        ++steps;
        _clock.inFixedStep = true;
        // During a step, deltaTime holds the step length; the frame's own length is put back
        // afterwards for Update.
        _clock.deltaTime = step;
        _clock.fixedTimeNanos += stepNanos;
        _fixedUpdates.ForEach(_nextOrder, [](Component* c) { c->FixedUpdate(); });
        Phase(FramePhase::FixedStep).Raise();
        _clock.inFixedStep = false;
        _clock.deltaTime = frameDelta;
    }
    // At the cap the remaining debt is dropped, or the following frames would have to work through
    // it as well.
    if (steps == kMaxFixedStepsPerTick) _fixedAccumulator = 0;
}

void Engine::SetApplicationPaused(bool paused) {
    Running delivery(_running);
    ForEachComponent([paused](Component* c) {
        if (c->_awakeCalled && !c->_destroyRequested) c->OnApplicationPause(paused);
    });
}

void Engine::Quit() {
    if (_quit) return;
    // Set before the callbacks, so a component that calls Quit from OnApplicationQuit returns at
    // once.
    _quit = true;
    Running delivery(_running);
    _clock.quitRequested = true;
    ForEachComponent([](Component* c) {
        if (c->_awakeCalled) c->OnApplicationQuit();
    });
    TearDown();
}

void Engine::TearDown() {
    if (_tornDown) return;
    ShuttingDown.Raise();
    auto destroyAll = [this](SceneData& scene) {
        // Roots are gathered first because destroying objects can change the scene's list. Refs
        // let the loop skip a root that an earlier root's callback has already destroyed.
        std::vector<Ref<GameObject>> roots;
        for (auto& object : scene.objects) {
            if (!object->transform()->parent()) roots.emplace_back(object.get());
        }
        for (auto& root : roots) {
            if (root) DestroyNow(root.get());
        }
    };
    // Scenes in reverse load order, surviving objects last, as a quitting game would.
    for (auto it = _scenes->loaded.rbegin(); it != _scenes->loaded.rend(); ++it) destroyAll(**it);
    destroyAll(*_scenes->dontDestroyOnLoad);
    ProcessDestroyQueue();
    RemoveDeadObjects();
    _scenes->loaded.clear();
    _scenes->dontDestroyOnLoad->objects.clear();
    // Prefab templates are never awake, so they are dropped without going through destroyAll.
    _scenes->prefabs->objects.clear();
    _components.clear();
    for (PhaseList* list : {&_starts, &_fixedUpdates, &_updates, &_lateUpdates}) list->Clear();
    _tornDown = true;
}

}  // namespace engine
