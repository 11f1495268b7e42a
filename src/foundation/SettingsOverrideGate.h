#pragma once
// The point of start-up after which the settings asset holds what the game runs on: the splash passes
// it once the remote override has been applied, or found to be absent. Whatever keeps values taken
// from the overridable sections, as the saved progress does with the start money, comes after it.
class SettingsOverrideGate {
public:
    static bool IsPassed() { return _passed; }
    static void Pass() { _passed = true; }
    // Back to a process that has not reached the point yet, as a new run would be.
    static void Reset() { _passed = false; }

private:
    inline static bool _passed = false;
};
