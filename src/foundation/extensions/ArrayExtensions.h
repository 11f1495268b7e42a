#pragma once
// Helpers on lists and arrays: filling, shuffling, exclusive adds, walks and random picks. "Random"
// is the engine's shared generator.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <vector>

#include "platform/Random.h"

namespace Tolvar::Extensions {

namespace detail {
// True unless `callable` is an empty function object or a null function pointer.
template <class F>
bool IsCallable(const F& callable) {
    if constexpr (std::is_pointer_v<F> || std::is_constructible_v<bool, const F&>) {
        return static_cast<bool>(callable);
    } else {
        return true;
    }
}
}  // namespace detail

struct ArrayExtensions {
    // Clears the list and adds `count` elements: `with` itself, a new result of `with()` each time,
    // or `with(i)` for i = 0 .. count-1.
    template <class T, class With>
    static std::vector<T>& InitWith(std::vector<T>& list, const With& with, int count) {
        list.clear();
        for (int i = 0; i < count; ++i) list.push_back(Produce<T>(with, i));
        return list;
    }

    // Sets every element in index order, from a value, a function without argument or one of the index.
    template <class T, class With>
    static std::vector<T>& FillWith(std::vector<T>& array, const With& with) {
        for (std::size_t i = 0; i < array.size(); ++i) array[i] = Produce<T>(with, static_cast<int>(i));
        return array;
    }

    // A two-dimensional array indexed [x][y]; the outer loop runs over y, the inner one over x, and a
    // function of two indices gets (x, y).
    template <class T, class With>
    static std::vector<std::vector<T>>& FillWith(std::vector<std::vector<T>>& array, const With& with) {
        std::size_t height = 0;
        for (const auto& column : array) height = std::max(height, column.size());
        for (std::size_t y = 0; y < height; ++y) {
            for (std::size_t x = 0; x < array.size(); ++x) {
                if (y >= array[x].size()) continue;
                if constexpr (std::is_invocable_r_v<T, const With&, int, int>) {
                    array[x][y] = with(static_cast<int>(x), static_cast<int>(y));
                } else if constexpr (std::is_invocable_r_v<T, const With&>) {
                    array[x][y] = with();
                } else {
                    array[x][y] = with;
                }
            }
        }
        return array;
    }

    template <class T>
    static std::vector<T>& Clear(std::vector<T>& array) {
        std::fill(array.begin(), array.end(), T{});
        return array;
    }

    // In place: for n from the count down to 2, swap item n-1 with a random one of the first n.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        for (int n = static_cast<int>(list.size()); n > 1; --n) {
            int j = engine::Random::Range(0, n);
            std::swap(list[static_cast<std::size_t>(j)], list[static_cast<std::size_t>(n - 1)]);
        }
    }

    template <class T>
    static bool AddExclusive(std::vector<T>& list, const T& element) {
        if (std::find(list.begin(), list.end(), element) != list.end()) return false;
        list.push_back(element);
        return true;
    }

    template <class T>
    static void AddRangeExclusive(std::vector<T>& list, const std::vector<T>& elements) {
        for (const auto& element : elements) AddExclusive(list, element);
    }

    // The index is clamped to [0, count]; at the count the element is appended.
    template <class T>
    static bool InsertExclusive(std::vector<T>& list, int index, const T& element) {
        if (std::find(list.begin(), list.end(), element) != list.end()) return false;
        index = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + index, element);
        return true;
    }

    // With a predicate the walk stops at the first element it answers true for; an action is called
    // on every element. An empty function does nothing.
    template <class T, class F>
    static void ForEach(std::vector<T>& list, const F& function) {
        if (!detail::IsCallable(function)) return;
        for (auto& element : list) {
            if constexpr (std::is_same_v<std::invoke_result_t<const F&, T&>, bool>) {
                if (function(element)) break;
            } else {
                function(element);
            }
        }
    }

    // An empty list gives the element type's empty value and the index -1.
    template <class T>
    static T GetRandom(const std::vector<T>& list, int* selectedIdx) {
        int index = list.empty() ? -1 : engine::Random::Range(0, static_cast<int>(list.size()));
        if (selectedIdx) *selectedIdx = index;
        return index < 0 ? T{} : list[static_cast<std::size_t>(index)];
    }
    template <class T>
    static T GetRandom(const std::vector<T>& list) {
        return GetRandom(list, static_cast<int*>(nullptr));
    }

    // min(count, size) picks without repetition, in the order drawn.
    template <class T>
    static std::vector<T> GetRandom(const std::vector<T>& collection, int count) {
        std::vector<T> remaining = collection;
        std::vector<T> picked;
        int picks = std::min(static_cast<int>(remaining.size()), std::max(count, 0));
        for (int i = 0; i < picks; ++i) {
            auto index =
                static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(remaining.size())));
            picked.push_back(std::move(remaining[index]));
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(index));
        }
        return picked;
    }

    template <class T>
    static T RandomOrDefault(const std::vector<T>& collection) {
        return GetRandom(collection);
    }

    template <class T>
    static int GetIndexOf(const std::vector<T>& list, const T& element) {
        auto it = std::find(list.begin(), list.end(), element);
        return it == list.end() ? -1 : static_cast<int>(it - list.begin());
    }

private:
    // Functions are tried before the value form, so that a function is never stored as a value
    // that it happens to convert to (a lambda into a bool).
    template <class T, class With>
    static T Produce(const With& with, int index) {
        if constexpr (std::is_invocable_r_v<T, const With&, int>) {
            return with(index);
        } else if constexpr (std::is_invocable_r_v<T, const With&>) {
            return with();
        } else {
            return with;
        }
    }
};

}  // namespace Tolvar::Extensions
