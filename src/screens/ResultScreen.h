#pragma once
// The result screen of a won level, for now in its smallest form: the next-level and home buttons,
// each closing the screen with the player's choice. The level session opens it through the opener
// that this screen installs.
#include <string>
#include <vector>

#include "level/ResultScreenServices.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/ui/Button.h"
#include "ui/UIScreen.h"

class ResultScreen
    : public UIScreen<ResultScreen, ResultScreenServices::Parameters, ResultScreenServices::Result> {
public:
    // Set in the scene.
    engine::Ref<engine::Button> _nextButton;
    engine::Ref<engine::Button> _homeButton;

    static void Describe(engine::json::Members<ResultScreen>& m);
    static std::vector<std::string> RequiredReferences();

protected:
    void OnLoaded(Parameters parameters) override;

private:
    void Answer(bool goingHome);

    engine::Subscription _next;
    engine::Subscription _home;
};
