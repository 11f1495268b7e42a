#pragma once
// The pop-up that asks the player to rate the game, in a scene of its own named "RateAppScreen". One
// button opens the game's page in the store; the other (close, and the back key alike) counts the
// onboarding step, hands over to the publisher's own rate prompt and closes. It pops in and out on
// unscaled time. The store link is built from the game's own identifier, never from remote or saved
// text. Once it closes it takes no more taps, so the step and the prompt go out once.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/AnimatedButton.h"
#include "ui/UIScreen.h"

class RateAppScreen : public UIScreen<RateAppScreen, std::nullptr_t, std::nullptr_t> {
public:
    static constexpr engine::Color ShadowColorShow{0.031f, 0.004f, 0.078f, 0.86f};
    static constexpr engine::Color ShadowColorHide{0.031f, 0.004f, 0.078f, 0.0f};
    // The funnel step of a player who leaves the pop-up without opening the store.
    static constexpr int RateAppTutorialStep = 20;

    // Set in the scene.
    engine::Ref<engine::Image> _shade;
    engine::Ref<engine::RectTransform> _content;
    engine::Ref<engine::CanvasGroup> _contentCanvasGroup;
    engine::Ref<AnimatedButton> _closeButton;
    engine::Ref<AnimatedButton> _openStoreButton;

    // Opens the pop-up; the callback runs once it has gone.
    static void Show(std::function<void(std::nullptr_t)> callback);
    // The store page of this game.
    static std::string StoreLink();

    void CloseButton_OnClick();
    void OpenStoreButton_OnClick();

    using UIScreen::Close;
    // Plays the pop-up out, then unloads it; a close while it plays out does nothing.
    void Close(std::nullptr_t result) override;

    // Like the close button; the key stays held until the scene is gone.
    void OnBackButtonPressed(IBackButtonPressedEventArgs& args) override;

    static void Describe(engine::json::Members<RateAppScreen>& m);
    static std::vector<std::string> RequiredReferences();

protected:
    void Awake() override;
    void OnLoaded(std::nullptr_t parameters) override;

private:
    bool _closing = false;
    engine::Subscription _close;
    engine::Subscription _openStore;
};
