#pragma once
// The home screen, for now in its smallest form: a screen with the next-day button, which the player
// leaves home with. The level session opens it through the opener that this screen installs.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/ui/Button.h"
#include "ui/UIScreen.h"

class HomeScreen : public UIScreen<HomeScreen, std::nullptr_t, std::nullptr_t> {
public:
    // Set in the scene.
    engine::Ref<engine::Button> _nextDayButton;

    static void Describe(engine::json::Members<HomeScreen>& m);
    static std::vector<std::string> RequiredReferences();

protected:
    void OnLoaded(std::nullptr_t) override;

private:
    engine::Subscription _nextDay;
};
