#include "home/MetaStory.h"

#include <algorithm>

#include "characters/CatActions.h"
#include "foundation/GameStatistics.h"
#include "home/GirlCharacterActions.h"
#include "home/ICatTransformScenario.h"
#include "home/IGirlTransformScenario.h"
#include "home/IMetaHandler.h"
#include "home/IPlayerTransformScenario.h"
#include "home/Meta.h"
#include "home/MetaStoryStepsFactory.h"
#include "home/PlayerCharacterActions.h"
#include "home/ScenariosManager.h"
#include "platform/Transform.h"

std::shared_ptr<MetaStory> MetaStory::Create(const Data& storyData, const std::shared_ptr<Meta>& meta,
                                             IMetaHandler* metaHandler, bool isMetaStart) {
    std::shared_ptr<MetaStory> story(new MetaStory(storyData, meta, metaHandler));
    if (metaHandler && isMetaStart) story->ChangeTransformHomeActiveObjects();
    // The pre-story sets up the story's props each time the story is made; it is never the active step
    // and never reports.
    if (std::shared_ptr<MetaStoryStep> preStory =
            MetaStoryStepsFactory::Create(storyData.PreStoryStep(), story))
        preStory->RunWithoutCallback();
    return story;
}

MetaStory::MetaStory(const Data& storyData, const std::shared_ptr<Meta>& meta, IMetaHandler* metaHandler)
    : _meta(meta), _storyData(storyData), _metaHandler(metaHandler) {}

bool MetaStory::IsActive() const {
    return _activeStep && _activeStep->StepState() == MetaStoryStep::State::Active;
}

void MetaStory::Start() {
    // A story without steps has nothing to wait for: it ends at once, as a resume past every step does.
    if (IsNeedSkipStory() || _storyData.StorySteps().empty())
        SkipStory();
    else
        RunStep(0);
    GameStatistics& statistics = GameStatistics::Instance();
    if (!statistics.IsMetaStoryStarted(StoryType())) statistics.StartMetaStory(StoryType());
}

void MetaStory::RunStep(int idx) {
    const std::vector<MetaStoryStep::Data>& steps = _storyData.StorySteps();
    if (idx < 0 || idx >= static_cast<int>(steps.size())) return;
    _stepIndex = idx;
    std::shared_ptr<MetaStoryStep> step = MetaStoryStepsFactory::Create(steps[idx], shared_from_this());
    _activeStep = step;
    if (step) step->Run();
}

void MetaStory::SkipStory() {
    const std::vector<MetaStoryStep::Data>& steps = _storyData.StorySteps();
    for (int i = 0; i < static_cast<int>(steps.size()); ++i) {
        std::shared_ptr<MetaStoryStep> step = MetaStoryStepsFactory::Create(steps[i], shared_from_this());
        if (step && step->TrySkip()) continue;
        RunStep(i);
        return;
    }
    // Every scene was passed over with its end state applied: the story is over, and the home is not
    // left locked waiting for a step that never comes.
    if (std::shared_ptr<Meta> meta = AttachedMeta()) meta->OnStoryCompleted();
}

bool MetaStory::IsNeedSkipStory() const {
    return GameStatistics::Instance().IsMetaStoryStarted(StoryType());
}

void MetaStory::OnStepStateChanged(const MetaStoryStep& step, MetaStoryStep::State state) {
    // Heard only from the running step of the director's active story: a step passed over or
    // replaced, or any step of a story that was replaced, changes nothing.
    std::shared_ptr<Meta> meta = AttachedMeta();
    if (!meta || &step != _activeStep.get()) return;
    std::shared_ptr<MetaStory> self = shared_from_this();
    switch (state) {
        case MetaStoryStep::State::Interrupted:
            _stepIndex = 0;
            _activeStep = nullptr;
            meta->OnStoryInterrupted();
            break;
        case MetaStoryStep::State::Completed:
            if (step.StepData().Type() == MetaStoryStepType::Shop) meta->ShopStoryStepCompleted();
            if (_stepIndex < static_cast<int>(_storyData.StorySteps().size()) - 1)
                RunStep(_stepIndex + 1);
            else
                meta->OnStoryCompleted();
            break;
        case MetaStoryStep::State::Active:
        case MetaStoryStep::State::None:
            break;
    }
}

void MetaStory::ChangeTransformHomeActiveObjects() {
    IMetaHandler* handler = MetaHandler();
    ScenariosManager* runner = handler ? handler->ScenariosManager() : nullptr;
    if (!runner) return;
    // Only the first scene of the story says where the cast starts.
    const std::vector<MetaStoryStep::Data>& steps = _storyData.StorySteps();
    auto first = std::find_if(steps.begin(), steps.end(), [](const MetaStoryStep::Data& step) {
        return step.Type() == MetaStoryStepType::Action;
    });
    if (first == steps.end()) return;
    const ScenarioBehaviour* scene = runner->GetScenario(*first);
    if (!scene) return;
    // A missing mark leaves its character where it is.
    const auto* hero = dynamic_cast<const IPlayerTransformScenario*>(scene);
    if (const engine::Transform* mark = hero ? hero->GetPlayerTransform() : nullptr) {
        PlayerCharacterActions::SetPlayerCharacterPosition(runner, mark);
        PlayerCharacterActions::SetPlayerCharacterRotation(runner, mark->rotation());
    }
    const auto* girl = dynamic_cast<const IGirlTransformScenario*>(scene);
    if (const engine::Transform* mark = girl ? girl->GetGirlTransform() : nullptr) {
        GirlCharacterActions::SetGirlCharacterPosition(runner, mark);
        GirlCharacterActions::SetGirlCharacterRotation(runner, mark->rotation());
    }
    const auto* cat = dynamic_cast<const ICatTransformScenario*>(scene);
    if (const engine::Transform* mark = cat ? cat->GetCatTransform() : nullptr) {
        CatActions::SetCatPosition(runner, mark);
        CatActions::SetCatRotation(runner, mark->rotation());
    }
}

void MetaStory::Interrupt() {
    _stepIndex = 0;
    _activeStep = nullptr;
}

void MetaStory::SaveActiveStoryAsComplited() {
    if (std::shared_ptr<Meta> meta = AttachedMeta()) meta->SaveActiveStoryAsComplited();
}

std::shared_ptr<Meta> MetaStory::AttachedMeta() const {
    std::shared_ptr<Meta> meta = _meta.lock();
    if (!meta || meta->ActiveStory().get() != this) return nullptr;
    return meta;
}
