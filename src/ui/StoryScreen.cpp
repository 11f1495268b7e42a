/*
 * Pages through a story dialog line by line and then closes with a fade. OnLoaded stores the
 * dialog and shows its first line; the button and the back key both go through OnNextButtonClick,
 * and Next either shows a line or starts Close. The base class's close runs after the fade, or at
 * once when there is no canvas group to fade. A static initializer registers an opener, so code
 * that knows only StoryScreenServices can open the screen.
 */
#include "ui/StoryScreen.h"

#include <functional>
#include <memory>
#include <utility>

#include "foundation/GameStatistics.h"
#include "level/StoryScreenServices.h"
#include "platform/Log.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/tween/TweenShortcuts.h"
#include "services/Analytics.h"
#include "services/BackButtonPressedEventArgs.h"

HOUSEDAYS_COMPONENT(StoryScreen);

namespace {

class StoryScreenOpener : public StoryScreenServices {
public:
    void Show(GameSettings::StoryDialog dialog, std::function<void()> closed) override {
        std::function<void(std::nullptr_t)> callback;
        // An empty `closed` leaves the callback empty too; wrapped, it would look callable and
        // throw std::bad_function_call when called.
        if (closed) callback = [closed = std::move(closed)](std::nullptr_t) { closed(); };
        StoryScreen::Show(std::move(dialog), std::move(callback), false);
    }
};

// Nothing reads the value; its initializer runs during static initialization and does the
// registering.
[[maybe_unused]] const bool installed = [] {
    StoryScreenServices::SetInstance(std::make_shared<StoryScreenOpener>());
    return true;
}();

}  // namespace

const std::vector<std::string>& StoryScreen::SpecialStoryEvents() {
    static const std::vector<std::string> events{Start, FirstAdvance, SecondAdvance};
    return events;
}

void StoryScreen::Describe(engine::json::Members<StoryScreen>& m) {
    DescribeScreen(m);
    m.Field("_button", &StoryScreen::_button)
        .Field("_storyScreenMessage", &StoryScreen::_storyScreenMessage)
        .Field("_canvasGroup", &StoryScreen::_canvasGroup);
}

std::vector<std::string> StoryScreen::RequiredReferences() {
    return {"_button", "_storyScreenMessage", "_canvasGroup"};
}

void StoryScreen::Awake() {
    if (_button) _click = _button->onClick.Subscribe([this] { OnNextButtonClick(); });
}

void StoryScreen::OnLoaded(GameSettings::StoryDialog storyDialog) {
    ShowMessage(Placeholder);
    _storyDialog = std::move(storyDialog);
    // Next increments before it shows, so -1 makes it land on index 0.
    enumerator = -1;
    // The first line replaces the placeholder in the same frame.
    Next();
}

void StoryScreen::Next() {
    const std::vector<std::string>& messages = _storyDialog.StoryDialogMessages();
    // With three lines, index 2 gives 3 < 3 and the screen closes; a dialog without lines closes
    // at once, as 0 < 0 fails.
    if (enumerator + 1 < static_cast<std::ptrdiff_t>(messages.size())) {
        ++enumerator;
        ShowMessage(messages[static_cast<std::size_t>(enumerator)]);
    } else {
        Close();
    }
}

void StoryScreen::OnNextButtonClick() {
    auto step = _analyticsStepByStoryStep.find(_storyStep);
    // Steps 0, 1 and 2 send 4, 5 and 6; then the counter is 3, which has no entry, and sending
    // stops. On other levels the counter does not move.
    if (step != _analyticsStepByStoryStep.end() &&
        GameStatistics::Instance().GetCurrentLevel().Level() == 1) {
        Analytics::TrackTutorialEvent(step->second, "", false);
        ++_storyStep;
    }
    Next();
}

void StoryScreen::OnBackButtonPressed(IBackButtonPressedEventArgs& args) {
    OnNextButtonClick();
    BackButtonPressedEventArgsExtensions::Suppress(args);
}

void StoryScreen::Close(std::nullptr_t result) {
    if (_closed) return;
    // Set before the fade starts, so a tap during it cannot start a second one.
    _closed = true;
    if (!_canvasGroup) {
        engine::Log::Error("The story screen has no canvas group to fade out; it closes at once.");
        UIScreen::Close(result);
        return;
    }
    engine::Ref<StoryScreen> self(this);
    engine::Tweens::NewSequence()
        .Append(engine::DOFade(_canvasGroup.get(), 0.0f, FadeOutDuration))
        .AppendCallback([self] {
            // Names the base version because the override would return at once on `_closed`. The
            // Ref guards against the screen being destroyed before the callback.
            if (self) self->UIScreen::Close(nullptr);
        })
        .SetUpdate(true)
        .SetTarget(this);
}

void StoryScreen::OnDisable() {
    // Finds the fade by the target that Close gave it.
    engine::Tweens::Kill(this);
    UIScreen::OnDisable();
}

void StoryScreen::ShowMessage(std::string text) {
    if (_storyScreenMessage) {
        _storyScreenMessage->Show(std::move(text));
    } else {
        engine::Log::Error("The story screen has no line to show: " + text);
    }
}
