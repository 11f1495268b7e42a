#pragma once
// One running step of a told story. Its story creates it from the step record and drops it when the
// next one runs; callbacks that arrive after that (a screen closing late, a scenario ended by another
// one) find it gone and do nothing. A step reports every change of its state to its story.
#include <functional>
#include <memory>

#include "foundation/MetaStoryStepData.h"

class IMetaHandler;
class MetaStory;

class MetaStoryStep : public std::enable_shared_from_this<MetaStoryStep> {
public:
    using Data = MetaStoryStepData;

    // None until it runs; Completed or Interrupted once it has ended.
    enum class State { None = 0, Active = 1, Interrupted = 2, Completed = 3 };

    MetaStoryStep(const Data& stepData, const std::shared_ptr<MetaStory>& metaStory);
    virtual ~MetaStoryStep() = default;
    MetaStoryStep(const MetaStoryStep&) = delete;
    MetaStoryStep& operator=(const MetaStoryStep&) = delete;

    State StepState() const { return _stepState; }
    const Data& StepData() const { return _stepData; }

    // Starts the step; it reports Completed or Interrupted later.
    virtual void Run();
    // Plays the step without waiting for its end, as the pre-story step does; nothing by default.
    virtual void RunWithoutCallback() {}
    // Whether a resumed story may pass over this step; a step that can applies its end state first.
    virtual bool TrySkip() = 0;

protected:
    // Stores the state and, when it changed, tells the story.
    void SetStepState(State state);
    // A callback that sets the state while this step lives: a late call to a dropped step does nothing.
    std::function<void()> StateReporter(State state);
    // The story while it lives; null once it was dropped.
    std::shared_ptr<MetaStory> Story() const { return _metaStory.lock(); }
    // The story's handler while both live.
    IMetaHandler* Handler() const;

private:
    State _stepState = State::None;
    std::weak_ptr<MetaStory> _metaStory;
    Data _stepData;
};
