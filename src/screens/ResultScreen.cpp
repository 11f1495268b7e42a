#include "screens/ResultScreen.h"

#include <memory>
#include <utility>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"

HOUSEDAYS_COMPONENT(ResultScreen);

namespace {

class ResultScreenOpener : public ResultScreenServices {
public:
    void Show(Parameters parameters, std::function<void(Result)> closed) override {
        ResultScreen::Show(std::move(parameters), std::move(closed), false);
    }
};

[[maybe_unused]] const bool installed = [] {
    ResultScreenServices::SetInstance(std::make_shared<ResultScreenOpener>());
    return true;
}();

}  // namespace

void ResultScreen::Describe(engine::json::Members<ResultScreen>& m) {
    DescribeScreen(m);
    m.Field("_nextButton", &ResultScreen::_nextButton).Field("_homeButton", &ResultScreen::_homeButton);
}

std::vector<std::string> ResultScreen::RequiredReferences() {
    return {"_nextButton", "_homeButton"};
}

void ResultScreen::OnLoaded(Parameters) {
    // Without buttons the player could never leave; the next level is the answer then.
    if (!_nextButton && !_homeButton) {
        engine::Log::Error("The result screen has no buttons; the next level loads.");
        Answer(false);
        return;
    }
    if (_nextButton) _next = _nextButton->onClick.Subscribe([this] { Answer(false); });
    if (_homeButton) _home = _homeButton->onClick.Subscribe([this] { Answer(true); });
}

void ResultScreen::Answer(bool goingHome) {
    Result result;
    result.SetIsGoingHome(goingHome);
    Close(result);
}
