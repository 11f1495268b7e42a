#include "ui/SettingsScreen.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "services/BackButtonPressedEventArgs.h"

HOUSEDAYS_COMPONENT(SettingsScreen);

void SettingsScreen::Describe(engine::json::Members<SettingsScreen>& m) {
    DescribeScreen(m);
    m.Field("_buttonClose", &SettingsScreen::_buttonClose)
        .Field("_restartHomeHolder", &SettingsScreen::_restartHomeHolder)
        .Field("_homeButton", &SettingsScreen::_homeButton)
        .Field("_restartButton", &SettingsScreen::_restartButton);
}

std::vector<std::string> SettingsScreen::RequiredReferences() {
    return {"_buttonClose", "_restartHomeHolder", "_homeButton", "_restartButton"};
}

void SettingsScreen::OnLoaded(Parameters parameters) {
    if (_buttonClose) _close = _buttonClose->onClick.Subscribe([this] { Close(); });
    bool pause = parameters.Type == SettingsType::Pause;
    if (_restartHomeHolder) _restartHomeHolder->SetActive(pause);
    if (!pause) return;
    if (_homeButton) _home = _homeButton->onClick.Subscribe([this] { Home(); });
    if (_restartButton) _restart = _restartButton->onClick.Subscribe([this] { Restart(); });
}

void SettingsScreen::OnBackButtonPressed(IBackButtonPressedEventArgs& args) {
    Close();
    BackButtonPressedEventArgsExtensions::Hold(args);
}
