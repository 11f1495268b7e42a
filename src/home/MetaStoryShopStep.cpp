/*
 * Sells the item a story step asks for and turns the shop's answer into the step's end. An item
 * already owned counts as bought; otherwise a step with a house part set opens the home's variant
 * panel, and one without opens the story purchase screen. Answers go through OnShopAnswer, which
 * completes or interrupts the step.
 */
#include "home/MetaStoryShopStep.h"

#include "foundation/GameStatistics.h"
#include "foundation/MetaStoryTypeConverter.h"
#include "home/HomeHandler.h"
#include "home/HouseRoomsHandler.h"
#include "home/IMetaHandler.h"
#include "home/MetaStory.h"
#include "home/MetaStoryPurchaseScreenServices.h"
#include "platform/Log.h"

namespace {

MetaStoryType StoryTypeOf(const std::shared_ptr<MetaStory>& story) {
    return story ? story->StoryType() : MetaStoryType::None;
}

}  // namespace

MetaStoryShopStep::MetaStoryPaidProduct::MetaStoryPaidProduct(MetaStoryType storyType)
    : _houseType(MetaStoryTypeConverter::HouseTypeByMetaType(storyType)) {}

// The story type is copied here, so recording the purchase later does not need the story to be
// alive.
MetaStoryShopStep::MetaStoryShopStep(const Data& stepData, const std::shared_ptr<MetaStory>& metaStory)
    : MetaStoryStep(stepData, metaStory),
      _paidProduct(std::make_shared<MetaStoryPaidProduct>(StoryTypeOf(metaStory))),
      _mType(StoryTypeOf(metaStory)) {}

void MetaStoryShopStep::Run() {
    // Has to come first: OnShopAnswer drops an answer unless the step is Active, even the
    // immediate ones below.
    MetaStoryStep::Run();
    if (IsItemOwned()) {
        OnShopAnswer(true);
        return;
    }
    // The shop may outlast the step, so the callback holds it weakly and an answer to a destroyed
    // step does nothing. The cast is needed because weak_from_this yields the base type.
    std::weak_ptr<MetaStoryShopStep> weak =
        std::static_pointer_cast<MetaStoryShopStep>(weak_from_this().lock());
    auto answer = [weak](bool bought) {
        if (std::shared_ptr<MetaStoryShopStep> step = weak.lock()) step->OnShopAnswer(bought);
    };
    if (HousePartType() != HousePartSetType::None) {
        IMetaHandler* handler = Handler();
        if (!handler) {
            engine::Log::Error("The story has no home to open the variants of its set in; the shop step '" +
                               SData().Id() + "' ends unbought.");
            OnShopAnswer(false);
            return;
        }
        handler->ShowShop(_paidProduct, answer);
        return;
    }
    MetaStoryPurchaseScreenServices* screen = MetaStoryPurchaseScreenServices::Instance();
    if (!screen) {
        engine::Log::Error("There is no story purchase screen; the shop step '" + SData().Id() +
                           "' ends unbought.");
        OnShopAnswer(false);
        return;
    }
    screen->Show(MetaStoryShopContainer(SData(), MType()), answer);
}

bool MetaStoryShopStep::IsItemOwned() const {
    GameStatistics& statistics = GameStatistics::Instance();
    if (HousePartType() != HousePartSetType::None) return statistics.IsProductTypePaid(HousePartType());
    return !SData().Id().empty() && statistics.IsProductPaid(SData().Id());
}

void MetaStoryShopStep::OnShopAnswer(bool bought) {
    // A shop answers once; a late second answer, or one after the story moved on, is not heard.
    if (StepState() != State::Active) return;
    if (!bought) {
        SetStepState(State::Interrupted);
        return;
    }
    // The story counts as completed from its purchase on, even while its last steps still play. Its
    // room point is stored in the same moment, so that no save holds the one without the other.
    GameStatistics::Instance().CompleteMetaStory(_mType);
    if (HomeHandler* home = HomeHandler::Instance()) home->HouseRoomsHandler().StoreMetaStoryPoint(_mType);
    // Comes last because the report can start the next step or end the story at once, and the
    // purchase must be recorded by then.
    SetStepState(State::Completed);
}
