#pragma once
// What the game may change of the start-up splash once the splash has handed over: whether it may
// close yet, how long it stays at least, and how long it holds before it fades out.
class SplashControllerContext {
public:
    // While false the splash stays up.
    bool AllowToClose() const { return _allowToClose; }
    void SetAllowToClose(bool value) { _allowToClose = value; }
    // Seconds of real time, counted from the splash's showing.
    float MinDuration() const { return _minDuration; }
    void SetMinDuration(float value) { _minDuration = value; }
    // Seconds of game time after the minimum, before the fade-out.
    float HoldTimeBeforeHide() const { return _holdTimeBeforeHide; }
    void SetHoldTimeBeforeHide(float value) { _holdTimeBeforeHide = value; }

private:
    bool _allowToClose = true;
    float _minDuration = 1.2f;
    float _holdTimeBeforeHide = 0.0f;
};
