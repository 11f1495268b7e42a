#pragma once
// The steppable waits: they hold wherever they are stepped, by the engine or by a hand-stepping driver.
// (WaitForSeconds and WaitForEndOfFrame, in Steppable.h, are opaque: only the engine honours them.)
#include <functional>

#include "platform/routines/Steppable.h"

namespace engine {

// Holds until the condition is true; checked at once and then once per step.
class WaitUntil : public Steppable {
public:
    explicit WaitUntil(std::function<bool()> condition) : _condition(std::move(condition)) {}
    bool MoveNext() override { return _condition && !_condition(); }

private:
    std::function<bool()> _condition;
};

// Holds while the condition is true; checked at once and then once per step.
class WaitWhile : public Steppable {
public:
    explicit WaitWhile(std::function<bool()> condition) : _condition(std::move(condition)) {}
    bool MoveNext() override { return _condition && _condition(); }

private:
    std::function<bool()> _condition;
};

// Holds for `seconds` of real time since its first step; time scale does not touch it.
class WaitForSecondsRealtime : public Steppable {
public:
    explicit WaitForSecondsRealtime(float seconds) : _seconds(seconds) {}
    bool MoveNext() override;

private:
    float _seconds;
    double _start = -1;
};

// Holds for `seconds` of game time since its first step. Unlike WaitForSeconds it is steppable, so it
// also holds inside parallel and sequential groups and other hand-stepped trees: it is the wait for
// scripted scenes, where a wait of t seconds is always game time.
class WaitForGameSeconds : public Steppable {
public:
    explicit WaitForGameSeconds(float seconds) : _seconds(seconds) {}
    bool MoveNext() override;

private:
    float _seconds;
    float _start = 0;
    bool _started = false;
};

}  // namespace engine
