#pragma once
// The story dialog screen, in a scene of its own named "MetaStoryScreen": the lines of a home story's
// dialog, one at a time, in a bubble over the speaking character. A tap anywhere (or the back key)
// completes the line being typed or, once it is complete, goes on to the next; after the last line
// the screen fades out on unscaled time and closes, once. The story machine's dialog steps and the
// scripted scenes' dialogs open it through the opener this screen installs.
#include <cstddef>
#include <string>
#include <vector>

#include "foundation/MetaStoryStepData.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "screens/MetaStoryScreenMessage.h"
#include "ui/UIScreen.h"

class MetaStoryScreen : public UIScreen<MetaStoryScreen, MetaStoryStepData, std::nullptr_t> {
public:
    // Drawn above the home's interface whatever the layout gives it.
    static constexpr int SortingOrder = 35;
    static constexpr float FadeOutDuration = 0.2f;

    // Set in the scene. The bubble is let go after the last line, so later taps do nothing.
    engine::Ref<engine::Button> _button;
    engine::Ref<MetaStoryScreenMessage> _storyScreenMessage;
    engine::Ref<engine::CanvasGroup> _canvasGroup;

    // Completes the line on screen, or shows the next one, or closes after the last.
    void Next();
    // Pages like a tap while there are lines; the key never reaches what lies below the dialog.
    void OnBackButtonPressed(IBackButtonPressedEventArgs& args) override;

    void Awake() override;

    static void Describe(engine::json::Members<MetaStoryScreen>& m);
    static std::vector<std::string> RequiredReferences();

protected:
    void OnLoaded(MetaStoryStepData metaStoryStep) override;
    using UIScreen::Close;
    // Fades out once; a later close (a tap during the fade) does nothing.
    void Close(std::nullptr_t result) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<MetaDialogMessage> _messages;
    // The next line to show.
    std::size_t enumerator = 0;
    bool _closed = false;
    engine::Subscription _click;
};
