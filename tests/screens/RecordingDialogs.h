#pragma once
// A stand-in for the story dialog screen: it shows nothing, remembers each showing's lines and the
// game time it opened at, and closes when a test says so, or by itself `autoClose` seconds after it
// opened when the test ticks it.
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "foundation/MetaDialogMessage.h"
#include "foundation/MetaStoryStepData.h"
#include "home/MetaStoryScreenServices.h"
#include "platform/Time.h"

namespace testing_support {

class RecordingDialogs : public MetaStoryScreenServices {
public:
    struct Shown {
        std::vector<MetaDialogMessage> lines;
        float opened = 0;
    };

    void Show(const MetaStoryStepData& stepData, std::function<void()> closed) override {
        shown.push_back({stepData.Messages(), engine::Time::time()});
        _closed = std::move(closed);
    }
    bool IsOpen() const { return static_cast<bool>(_closed); }
    void Close() {
        if (auto closed = std::exchange(_closed, nullptr)) closed();
    }
    void Tick() {
        if (autoClose && IsOpen() && engine::Time::time() - shown.back().opened >= *autoClose) Close();
    }

    std::vector<Shown> shown;
    std::optional<float> autoClose = 0.3f;

private:
    std::function<void()> _closed;
};

}  // namespace testing_support
