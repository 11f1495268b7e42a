#pragma once
// What the story machine asks of the home while a story is picked and played: the home screen is the
// one handler. The machine keeps it by a weak handle, so the handler must be an engine object (the
// screen is a component; test doubles derive from engine::Object); once it is destroyed the machine
// calls nothing.
#include <functional>
#include <memory>
#include <optional>

#include "foundation/MetaStoryStepData.h"
#include "foundation/MetaStoryType.h"
#include "platform/OrderedMap.h"

class IPaidProduct;
class MetaStory;
class ScenariosManager;

class IMetaHandler {
public:
    virtual ~IMetaHandler() = default;

    // The home scene's scenario runner; null when the scene has none.
    virtual ::ScenariosManager* ScenariosManager() const = 0;
    // The stories the player may get now (those of the unlocked rooms); none when no room is unlocked,
    // and then no story can be picked.
    virtual std::optional<engine::OrderedSet<MetaStoryType>> GetAvailableMetaStories() = 0;
    // Right before a story starts (null when there is none to start): lock the interface, stop the AI.
    virtual void PrepareBeforeStoryStarted(MetaStory* story) = 0;
    // The story's last step ended, after the story was recorded completed and before the next is
    // picked: back to free play, with the story's room point.
    virtual void RestoreAfterStoryCompleted(MetaStory* story) = 0;
    // A step was interrupted, or a start found nothing to start (null): back to free play.
    virtual void RestoreAfterStoryInterrupted(MetaStory* story) = 0;
    // A shop step was paid, before the next step runs; a celebration.
    virtual void ShopStoryStepWasCompleted(MetaStory* story) = 0;
    // Opens the variant panel of the product's set. `callback` is called once: true when a variant
    // was bought, false when the panel was closed without buying.
    virtual void ShowShop(std::shared_ptr<IPaidProduct> paidProduct, std::function<void(bool)> callback) = 0;
    // Plays the step's scenario; `callback`, when given, is called once when it ends.
    virtual void RunScenario(const MetaStoryStepData& stepData, std::function<void()> callback) = 0;
    // Brings the scene at once to where the step's scenario would leave it.
    virtual void SkipScenario(const MetaStoryStepData& stepData) = 0;
    // Shows or hides the story bubble for the current active story; after an interruption the bubble
    // keeps its content.
    virtual void UpdateMetaBubble(bool afterInterruption) = 0;
};
