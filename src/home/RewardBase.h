#pragma once
// A reward that is handed out by applying it.
class RewardBase {
public:
    virtual ~RewardBase() = default;
    virtual void Apply() = 0;
};
