#pragma once
// The level story, in a scene of its own named "StoryScreen": before some days a full-screen panel
// tells a few lines, one after another, and every tap (or back key) moves on to the next; after the
// last the panel fades out on unscaled time and the day begins. On the first day the first three taps
// feed the onboarding funnel. The level session opens it through the opener this screen installs.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "foundation/GameSettings.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/StoryScreenMessage.h"
#include "ui/UIScreen.h"

class StoryScreen : public UIScreen<StoryScreen, GameSettings::StoryDialog, std::nullptr_t> {
public:
    // The story events with a meaning of their own; the saved progress remembers only these as shown.
    static constexpr const char* Start = "start";
    static constexpr const char* FirstAdvance = "first_advance";
    static constexpr const char* SecondAdvance = "second_advance";
    static const std::vector<std::string>& SpecialStoryEvents();

    // What shows until the first line replaces it, and all that shows of a dialog without lines.
    static constexpr const char* Placeholder = "Hello here!";
    static constexpr float FadeOutDuration = 0.5f;

    // Set in the scene.
    engine::Ref<engine::Button> _button;
    engine::Ref<StoryScreenMessage> _storyScreenMessage;
    engine::Ref<engine::CanvasGroup> _canvasGroup;

    // A tap on the panel: the funnel step of the first day's first taps, then the next line.
    void OnNextButtonClick();
    // Shows the next line, or closes after the last.
    void Next();
    // Pages like a tap; the key never leaves the story directly.
    void OnBackButtonPressed(IBackButtonPressedEventArgs& args) override;

    void Awake() override;

    static void Describe(engine::json::Members<StoryScreen>& m);
    static std::vector<std::string> RequiredReferences();

protected:
    void OnLoaded(GameSettings::StoryDialog storyDialog) override;
    using UIScreen::Close;
    // Fades out once; a later close (a tap during the fade) does nothing.
    void Close(std::nullptr_t result) override;
    void OnDisable() override;

private:
    void ShowMessage(std::string text);

    GameSettings::StoryDialog _storyDialog;
    // The line on screen: -1 before the first.
    std::ptrdiff_t enumerator = -1;
    // How many funnel steps this screen has sent, and the funnel step of each.
    int _storyStep = 0;
    inline static const std::map<int, int> _analyticsStepByStoryStep{{0, 4}, {1, 5}, {2, 6}};
    bool _closed = false;
    engine::Subscription _click;
};
