#include "home/DialogActionExtensions.h"

#include <memory>
#include <utility>

#include "foundation/MetaStoryStepData.h"
#include "foundation/RestoreOnExit.h"
#include "home/MetaStoryScreenServices.h"
#include "home/ScenariosManager.h"
#include "platform/Log.h"
#include "platform/Ref.h"

engine::Routine DialogActionExtensions::ShowDialog(ScenariosManager* runner,
                                                   std::vector<MetaDialogMessage> replicas) {
    if (!runner || replicas.empty()) co_return;
    MetaStoryScreenServices* screen = MetaStoryScreenServices::Instance();
    if (!screen) {
        // The scene goes on without its lines rather than waiting for a screen that never closes.
        engine::Log::Error("There is no story dialog screen; a scene's dialog is skipped.");
        co_return;
    }

    // A scene plays with touch off, but its dialog must take taps. The flag found is put back however
    // the routine ends, also when the runner stops the scene while the dialog is open.
    engine::Ref<ScenariosManager> owner(runner);
    const bool touchEnabled = runner->IsTouchEnabled();
    RestoreOnExit restoreTouch([owner, touchEnabled] {
        if (owner) owner->SetIsTouchEnabled(touchEnabled);
    });
    runner->SetIsTouchEnabled(true);

    // The screen may outlive the routine: the flag is shared with its callback.
    auto complete = std::make_shared<bool>(false);
    screen->Show(MetaStoryStepData::CreateDialogData(std::move(replicas)), [complete] { *complete = true; });
    while (!*complete) co_yield nullptr;
}
