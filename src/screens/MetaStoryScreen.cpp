/*
 * Pages through a story step's lines in a single bubble and closes the screen after the last one.
 * Loading stores the lines and calls Next, which afterwards serves both the button and the back
 * key, so the two cannot drift apart. A static initialiser installs the opener, through which the
 * home code reaches this screen by an interface.
 */
#include "screens/MetaStoryScreen.h"

#include <functional>
#include <memory>
#include <utility>

#include "home/MetaStoryScreenServices.h"
#include "platform/Log.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/tween/TweenShortcuts.h"
#include "services/BackButtonPressedEventArgs.h"

HOUSEDAYS_COMPONENT(MetaStoryScreen);

namespace {

class MetaStoryScreenOpener : public MetaStoryScreenServices {
public:
    void Show(const MetaStoryStepData& stepData, std::function<void()> closed) override {
        std::function<void(std::nullptr_t)> callback;
        // An empty callback is passed on empty: wrapped in the lambda it would look set and throw
        // std::bad_function_call when called.
        if (closed) callback = [closed = std::move(closed)](std::nullptr_t) { closed(); };
        MetaStoryScreen::Show(stepData, std::move(callback), false);
    }
};

[[maybe_unused]] const bool installed = [] {
    MetaStoryScreenServices::SetInstance(std::make_shared<MetaStoryScreenOpener>());
    return true;
}();

}  // namespace

void MetaStoryScreen::Describe(engine::json::Members<MetaStoryScreen>& m) {
    DescribeScreen(m);
    m.Field("_button", &MetaStoryScreen::_button)
        .Field("_storyScreenMessage", &MetaStoryScreen::_storyScreenMessage)
        .Field("_canvasGroup", &MetaStoryScreen::_canvasGroup);
}

std::vector<std::string> MetaStoryScreen::RequiredReferences() {
    return {"_button", "_storyScreenMessage", "_canvasGroup"};
}

void MetaStoryScreen::Awake() {
    if (_button) _click = _button->onClick.Subscribe([this] { Next(); });
}

void MetaStoryScreen::OnEnable() {
    UIScreen::OnEnable();
    if (_canvas) _canvas->SetSortingOrder(SortingOrder);
}

void MetaStoryScreen::OnLoaded(MetaStoryStepData metaStoryStep) {
    // Has to come before Next: showing the first line uses the canvas group and position
    // controller that Initialize looks up.
    if (_storyScreenMessage) _storyScreenMessage->Initialize(metaStoryStep);
    _messages = metaStoryStep.Messages();
    enumerator = 0;
    Next();
}

// With two lines, enumerator is 1 after loading and 2 once the second line shows; the next call on
// a finished line closes. With no lines, the call made while loading closes the screen.
void MetaStoryScreen::Next() {
    MetaStoryScreenMessage* bubble = _storyScreenMessage.get();
    if (!bubble) return;
    if (bubble->AnimationInProgress()) {
        bubble->CompleteAnimation();
    } else if (enumerator < _messages.size()) {
        const MetaDialogMessage& line = _messages[enumerator++];
        bubble->Show(line.Speaker(), line.Message());
    } else {
        _storyScreenMessage = nullptr;
        Close();
    }
}

void MetaStoryScreen::OnBackButtonPressed(IBackButtonPressedEventArgs& args) {
    if (_storyScreenMessage) Next();
    BackButtonPressedEventArgsExtensions::Suppress(args);
}

void MetaStoryScreen::Close(std::nullptr_t result) {
    if (_closed) return;
    _closed = true;
    if (!_canvasGroup) {
        engine::Log::Error("The story dialog screen has no canvas group to fade out; it closes at once.");
        UIScreen::Close(result);
        return;
    }
    // The fade ends after this call has returned, so its callback checks a Ref. It calls the base
    // Close directly, because this override returns at once when _closed is set.
    engine::Ref<MetaStoryScreen> self(this);
    engine::DOFade(_canvasGroup.get(), 0.0f, FadeOutDuration)
        .OnComplete([self] {
            if (self) self->UIScreen::Close(nullptr);
        })
        .SetUpdate(true)
        .SetTarget(this);
}

void MetaStoryScreen::OnDisable() {
    engine::Tweens::Kill(this);
    UIScreen::OnDisable();
}
