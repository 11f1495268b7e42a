/*
 * Chooses the story of a home visit and leads the home through its start, end or interruption. The
 * choice walks the settings' list, filtered by day, unlocked rooms and completed stories, and is
 * made again after a completion. A story's reports count only while it is held in _activeStory, so
 * replacing it detaches the old one. The handler is read again before each call, because the call
 * before may have destroyed the home.
 */
#include "home/Meta.h"

#include <algorithm>

#include "characters/AIModule.h"
#include "foundation/GameSettings.h"
#include "foundation/GameStatistics.h"
#include "home/IMetaHandler.h"
#include "home/MetaStory.h"
#include "platform/Log.h"

Meta::Meta(ConstructionKey, IMetaHandler* metaHandler) : _metaHandler(metaHandler) {
    // The weak handle can only watch engine objects: any other handler would read as none.
    if (metaHandler && !_metaHandler)
        engine::Log::Error("The story handler is no engine object; the stories run without it.");
}

std::shared_ptr<Meta> Meta::Create(IMetaHandler* metaHandler) {
    auto meta = std::make_shared<Meta>(ConstructionKey{}, metaHandler);
    // Picked after make_shared has returned: GetMetaStory calls shared_from_this, which fails
    // inside the constructor.
    meta->_activeStory = meta->GetMetaStory(metaHandler, true);
    return meta;
}

std::shared_ptr<Meta> Meta::Create(IMetaHandler* metaHandler, MetaStoryType metaStoryType) {
    auto meta = std::make_shared<Meta>(ConstructionKey{}, metaHandler);
    meta->_activeStory = meta->GetMetaStory(metaHandler, metaStoryType, true);
    return meta;
}

std::shared_ptr<MetaStory> Meta::GetMetaStory(IMetaHandler* metaHandler, bool isMetaStart) {
    const GameSettings& settings = GameSettings::Instance();
    const GameStatistics& statistics = GameStatistics::Instance();
    const std::vector<MetaStoryData>& stories = settings.MetaStories();
    const std::optional<engine::OrderedSet<MetaStoryType>> available =
        metaHandler ? metaHandler->GetAvailableMetaStories() : std::nullopt;
    // On day d only the first d stories of the list can be picked; a won level counts its next day.
    const int limit = std::min(static_cast<int>(stories.size()),
                               (statistics.NeedIncreaseLevel() ? 1 : 0) + statistics.Day());
    // With five stories, day 2 and the level won, the limit is min(5, 1 + 2) = 3, so entries 0 to
    // 2 are looked at.
    for (int i = 0; i < limit; ++i) {
        const MetaStoryType type = stories[i].StoryType();
        // Without a handler or an unlocked room every entry is passed over, so no story is picked.
        if (!available || !available->Contains(type)) continue;
        if (statistics.IsCompletedMetaStory(type)) continue;
        // An available None entry closes the list for now.
        if (type == MetaStoryType::None) return nullptr;
        return GetMetaStory(metaHandler, type, isMetaStart);
    }
    return nullptr;
}

std::shared_ptr<MetaStory> Meta::GetMetaStory(IMetaHandler* metaHandler, MetaStoryType metaStoryType,
                                              bool isMetaStart) {
    if (metaStoryType == MetaStoryType::None) return nullptr;
    const MetaStoryData* data = GameSettings::Instance().GetMetaStoryByType(metaStoryType);
    if (!data) return nullptr;
    // The story keeps only a weak pointer to this director, which owns it, so the two do not keep
    // each other alive.
    return MetaStory::Create(*data, shared_from_this(), metaHandler, isMetaStart);
}

bool Meta::IsStoryActive() const {
    return _activeStory && _activeStory->IsActive();
}

bool Meta::IsBubbleEnabled(RoomType) const {
    return _activeStory && !_activeStory->IsActive();
}

void Meta::TryCreateNewStory() {
    _activeStory = GetMetaStory(_metaHandler.get(), true);
}

void Meta::StartStory() {
    if (IMetaHandler* handler = _metaHandler.get()) handler->PrepareBeforeStoryStarted(_activeStory.get());
    if (!_activeStory) {
        CancelStoryStart();
        return;
    }
    // The story may be replaced while it starts; it stays alive until its start is over.
    std::shared_ptr<MetaStory> story = _activeStory;
    story->Start();
}

void Meta::StartStory(MetaStoryType storyType) {
    // A type without a story leaves _activeStory null, and StartStory then cancels the start.
    _activeStory = GetMetaStory(_metaHandler.get(), storyType, true);
    StartStory();
}

void Meta::CancelStoryStart() {
    if (IMetaHandler* handler = _metaHandler.get()) handler->RestoreAfterStoryInterrupted(nullptr);
    if (IMetaHandler* handler = _metaHandler.get()) handler->UpdateMetaBubble(true);
    AIModule::StartAll();
}

// The order matters: the story is recorded as completed before the next pick, or it could be
// picked again, and the home is restored first so that a room opened by the story's point can
// count in that pick. The local pointer keeps the finished story alive while the handler uses it.
void Meta::OnStoryCompleted() {
    std::shared_ptr<MetaStory> completed = _activeStory;
    SaveActiveStoryAsComplited();
    if (IMetaHandler* handler = _metaHandler.get()) handler->RestoreAfterStoryCompleted(completed.get());
    // The next story does not move the cast, which stands where the last scene left it.
    _activeStory = GetMetaStory(_metaHandler.get(), false);
    if (IMetaHandler* handler = _metaHandler.get()) handler->UpdateMetaBubble(false);
    AIModule::StartAll();
}

void Meta::OnStoryInterrupted() {
    std::shared_ptr<MetaStory> interrupted = _activeStory;
    if (IMetaHandler* handler = _metaHandler.get()) handler->RestoreAfterStoryInterrupted(interrupted.get());
    if (IMetaHandler* handler = _metaHandler.get()) handler->UpdateMetaBubble(true);
    AIModule::StartAll();
}

void Meta::ShopStoryStepCompleted() {
    if (IMetaHandler* handler = _metaHandler.get()) handler->ShopStoryStepWasCompleted(_activeStory.get());
}

void Meta::SaveActiveStoryAsComplited() {
    if (_activeStory) GameStatistics::Instance().CompleteMetaStory(_activeStory->StoryType());
}

int Meta::DaysPerMetaStory() {
    return GameSettings::Instance().DaysPerMetaStory();
}

// With 3-day periods, level index 4 and the level won give 4 % 3 + 1 = 2; index 5 and a won level
// give 3, the full period.
int Meta::MetaProgress() {
    const GameStatistics& statistics = GameStatistics::Instance();
    // The settings check keeps the period at a day or more; a broken one counts as one day.
    const int days = std::max(1, DaysPerMetaStory());
    return statistics.LevelIndex() % days + (statistics.NeedIncreaseLevel() ? 1 : 0);
}

// Level index 7 with 3-day periods gives 7 / 3 + 1 = 3, the fourth story. The pointer leads into
// the settings' list and must not outlive it.
const MetaStoryData* Meta::GetGoalStoryData() {
    const int days = std::max(1, DaysPerMetaStory());
    const std::vector<MetaStoryData>& stories = GameSettings::Instance().MetaStories();
    const int next = GameStatistics::Instance().LevelIndex() / days + 1;
    return next >= 0 && next < static_cast<int>(stories.size()) ? &stories[next] : nullptr;
}
