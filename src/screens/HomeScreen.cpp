#include "screens/HomeScreen.h"

#include <memory>
#include <utility>

#include "level/HomeScreenServices.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"

HOUSEDAYS_COMPONENT(HomeScreen);

namespace {

class HomeScreenOpener : public HomeScreenServices {
public:
    void Show(std::function<void()> closed, bool showTransitShadow,
              std::function<void()> transitCallback) override {
        HomeScreen::Show(
            nullptr,
            [closed = std::move(closed)](std::nullptr_t) {
                if (closed) closed();
            },
            showTransitShadow, std::move(transitCallback));
    }
};

[[maybe_unused]] const bool installed = [] {
    HomeScreenServices::SetInstance(std::make_shared<HomeScreenOpener>());
    return true;
}();

}  // namespace

void HomeScreen::Describe(engine::json::Members<HomeScreen>& m) {
    DescribeScreen(m);
    m.Field("_nextDayButton", &HomeScreen::_nextDayButton);
}

std::vector<std::string> HomeScreen::RequiredReferences() {
    return {"_nextDayButton"};
}

void HomeScreen::OnLoaded(std::nullptr_t) {
    if (!_nextDayButton) {
        engine::Log::Error("The home screen has no next-day button; the player cannot leave home.");
        return;
    }
    _nextDay = _nextDayButton->onClick.Subscribe([this] { Close(); });
}
