#pragma once
// What a back-key handler answers for one press of the back key. All handlers called during one press
// share one arguments object, so a handler reached after a PassThrough starts with PassThrough set.
#include <cstdint>

enum class BackButtonPressedEventResult : std::int32_t { None = 0, Hold = 1, Suppress = 2, PassThrough = 3 };

class IBackButtonPressedEventArgs {
public:
    virtual ~IBackButtonPressedEventArgs() = default;
    virtual BackButtonPressedEventResult Result() const = 0;
    virtual void SetResult(BackButtonPressedEventResult result) = 0;
};

class BackButtonPressedEventArgs : public IBackButtonPressedEventArgs {
public:
    BackButtonPressedEventResult Result() const override { return _result; }
    void SetResult(BackButtonPressedEventResult result) override { _result = result; }

private:
    BackButtonPressedEventResult _result = BackButtonPressedEventResult::None;
};

// The answers as handlers write them: `BackButtonPressedEventArgsExtensions::Suppress(args)`.
struct BackButtonPressedEventArgsExtensions {
    static void Hold(IBackButtonPressedEventArgs& args) {
        args.SetResult(BackButtonPressedEventResult::Hold);
    }
    static void Suppress(IBackButtonPressedEventArgs& args) {
        args.SetResult(BackButtonPressedEventResult::Suppress);
    }
    static void PassThrough(IBackButtonPressedEventArgs& args) {
        args.SetResult(BackButtonPressedEventResult::PassThrough);
    }
};
