#pragma once
// What a settings object builds while the game runs (lookup tables, misses already reported): no part
// of the authored data. A copy starts empty, so a settings object copied for the remote override
// never keeps a table built from the sections it had before, and comparisons ignore it.
#include <optional>
#include <utility>

template <class T>
class RunTimeCache {
public:
    RunTimeCache() = default;
    RunTimeCache(const RunTimeCache&) {}
    RunTimeCache(RunTimeCache&&) noexcept {}
    RunTimeCache& operator=(const RunTimeCache&) {
        _value.reset();
        return *this;
    }
    RunTimeCache& operator=(RunTimeCache&&) noexcept {
        _value.reset();
        return *this;
    }

    bool operator==(const RunTimeCache&) const { return true; }

    // The value, built by `build` on first use and kept.
    template <class Build>
    T& Get(Build&& build) const {
        if (!_value) _value.emplace(std::forward<Build>(build)());
        return *_value;
    }
    // The value, default-made on first use.
    T& Get() const {
        if (!_value) _value.emplace();
        return *_value;
    }

private:
    mutable std::optional<T> _value;
};
