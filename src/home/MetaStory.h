#pragma once
// A running told story: its steps one at a time, from the first or, for a story started before, from
// the first one that a resume cannot pass over. It reports its end and its interruption to the story
// director (Meta) only while it is the director's active story: a story that was replaced is
// detached, and its late step reports change nothing.
#include <memory>

#include "foundation/MetaStoryData.h"
#include "home/MetaStoryStep.h"
#include "platform/Ref.h"

class IMetaHandler;
class Meta;

class MetaStory : public std::enable_shared_from_this<MetaStory> {
public:
    using Data = MetaStoryData;

    // Makes the story and sets the home up for it: at the start of a visit (`isMetaStart`) the cast
    // moves to the marks of the story's first scene, and the pre-story step plays without notice.
    // `meta` is the director that will hold it: a story reports to nothing else, so one without a
    // director never advances. `metaHandler` may be null.
    static std::shared_ptr<MetaStory> Create(const Data& storyData, const std::shared_ptr<Meta>& meta,
                                             IMetaHandler* metaHandler, bool isMetaStart);

    MetaStory(const MetaStory&) = delete;
    MetaStory& operator=(const MetaStory&) = delete;

    const Data& StoryData() const { return _storyData; }
    // The handler while it lives.
    IMetaHandler* MetaHandler() const { return _metaHandler.get(); }
    MetaStoryType StoryType() const { return _storyData.StoryType(); }
    ::RoomType RoomType() const { return _storyData.RoomType(); }
    int StepIndex() const { return _stepIndex; }
    MetaStoryStep* ActiveStep() const { return _activeStep.get(); }
    // A step is running.
    bool IsActive() const;

    // Runs the first step, or resumes a story started before (a story without steps completes);
    // records the story as started.
    void Start();
    void RunStep(int idx);
    // Resumes: passes over the leading steps that can be skipped and runs the first that cannot; a
    // story with nothing left to run completes.
    void SkipStory();
    bool IsNeedSkipStory() const;
    // A step's report; only the story's active step is heard.
    void OnStepStateChanged(const MetaStoryStep& step, MetaStoryStep::State state);
    // Puts the hero, the girl and the cat at the start marks of the story's first scene.
    void ChangeTransformHomeActiveObjects();
    void Interrupt();
    void SaveActiveStoryAsComplited();

private:
    MetaStory(const Data& storyData, const std::shared_ptr<Meta>& meta, IMetaHandler* metaHandler);

    // The director while it lives and while this is its active story.
    std::shared_ptr<Meta> AttachedMeta() const;

    std::weak_ptr<Meta> _meta;
    Data _storyData;
    engine::Ref<IMetaHandler> _metaHandler;
    int _stepIndex = 0;
    std::shared_ptr<MetaStoryStep> _activeStep;
};
