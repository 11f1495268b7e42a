#pragma once
// The story director of one home visit: it picks the active story (the first of the settings' list
// that the day has reached, whose room is unlocked and that is not completed), starts it on the story
// bubble's tap and reacts to its end or interruption. The home screen makes a new one on every visit.
#include <memory>

#include "foundation/MetaStoryData.h"
#include "foundation/MetaStoryType.h"
#include "foundation/RoomType.h"
#include "platform/Ref.h"

class IMetaHandler;
class MetaStory;

class Meta : public std::enable_shared_from_this<Meta> {
public:
    // Picks the active story by the rule above; the handler may be null.
    static std::shared_ptr<Meta> Create(IMetaHandler* metaHandler);
    // Takes the story of that type as the active one (none for None).
    static std::shared_ptr<Meta> Create(IMetaHandler* metaHandler, MetaStoryType metaStoryType);

    Meta(const Meta&) = delete;
    Meta& operator=(const Meta&) = delete;

    std::shared_ptr<MetaStory> GetMetaStory(IMetaHandler* metaHandler, bool isMetaStart);
    // None for None and for a type that the settings hold no story of.
    std::shared_ptr<MetaStory> GetMetaStory(IMetaHandler* metaHandler, MetaStoryType metaStoryType,
                                            bool isMetaStart);

    const std::shared_ptr<MetaStory>& ActiveStory() const { return _activeStory; }
    // The active story has a running step.
    bool IsStoryActive() const;
    // The bubble offers the active story while none of its steps runs; the room is not consulted.
    bool IsBubbleEnabled(RoomType roomType) const;

    void TryCreateNewStory();
    // The bubble's tap: the home prepares, then the active story starts. With nothing to start the
    // preparation is undone at once.
    void StartStory();
    // Replaces the active story by the story of that type and starts it (the room unlocks).
    void StartStory(MetaStoryType storyType);
    // The home prepared for a story that will not start: it is handed back free play at once, as
    // after an interruption. The active story stays.
    void CancelStoryStart();

    // Reports of the active story.
    void OnStoryCompleted();
    void OnStoryInterrupted();
    void ShopStoryStepCompleted();
    void SaveActiveStoryAsComplited();

    // The days of one story period, from the settings.
    static int DaysPerMetaStory();
    // The day within the current story period: 1 on its first day once the day's level is won.
    static int MetaProgress();
    // The story that the next period brings; null past the end of the list.
    static const MetaStoryData* GetGoalStoryData();

private:
    struct ConstructionKey {};

public:
    Meta(ConstructionKey, IMetaHandler* metaHandler);

private:
    engine::Ref<IMetaHandler> _metaHandler;
    std::shared_ptr<MetaStory> _activeStory;
};
