/*
 * Fills a row of day dots from the saved story progress as soon as it is created. Awake hides the
 * row, adds the dots and checks them; UpdateMetaProgressHandler repeats the check on the dots that
 * already exist, and Show returns a routine that reveals the row.
 */
#include "screens/MetaProgressHandler.h"

#include "home/Meta.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "screens/MetaProgressDots.h"
#include "screens/MetaProgressItem.h"

HOUSEDAYS_COMPONENT(MetaProgressHandler);

void MetaProgressHandler::Describe(engine::json::Members<MetaProgressHandler>& m) {
    m.Field("_progressItemTemplate", &MetaProgressHandler::_progressItemTemplate)
        .Field("_progressBase", &MetaProgressHandler::_progressBase)
        .Field("_goalImage", &MetaProgressHandler::_goalImage)
        .Field("_backImage", &MetaProgressHandler::_backImage)
        .Field("_progressGroup", &MetaProgressHandler::_progressGroup)
        .Field("_showBackImage", &MetaProgressHandler::_showBackImage);
}

int MetaProgressHandler::MetaProgressItemCheckedIdx() {
    return Meta::MetaProgress();
}

void MetaProgressHandler::Awake() {
    MetaProgressDots::HideAtCreation(_progressGroup.get(), _backImage.get(), _showBackImage);
    // The dots come before the check, because UpdateProgressItems walks _items and would find it
    // empty.
    MetaProgressDots::AddDots(_progressItemTemplate.get(), _progressBase.get(), Meta::DaysPerMetaStory(),
                              _items);
    UpdateProgressItems(false);
}

void MetaProgressHandler::UpdateMetaProgressHandler(bool /*checkNextGoal*/) {
    UpdateProgressItems(false);
    UpdateGoalImage(false);
}

void MetaProgressHandler::UpdateProgressItems(bool /*checkNextGoal*/) {
    const int checked = MetaProgressItemCheckedIdx();
    for (int i = 0; i < static_cast<int>(_items.size()); ++i) {
        // A progress of 3 checks dots 0, 1 and 2; no day is held back for an animation.
        if (_items[i]) _items[i]->InitializeState(i < checked);
    }
}

void MetaProgressHandler::UpdateGoalImage(bool /*checkNextGoal*/) {}

engine::Routine MetaProgressHandler::Show(bool /*animatedProgress*/) {
    return ShowRoutine(this);
}

// Static with a Ref parameter: the coroutine keeps its own copy, which can be tested for null,
// where a member coroutine would keep a bare this.
engine::Routine MetaProgressHandler::ShowRoutine(engine::Ref<MetaProgressHandler> self) {
    if (!self) co_return;
    MetaProgressDots::Reveal(self->_progressGroup.get(), self.get());
    co_yield engine::WaitForSecondsRealtime(0.1f);
}

void MetaProgressHandler::OnDestroy() {
    engine::Tweens::Kill(this);
}
