#pragma once
// The behaviour-tree library's one random source, and the shuffles and picks drawn from it.
#include <cstddef>
#include <utility>

#include "platform/Random.h"

namespace BehaviourTree {

class Tools {
public:
    static engine::Rng& random();

    // In place: while more than one element is left, swap a random one of them with the last.
    template <class List>
    static void Shuffle(List& list) {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            int k = random().Range(0, n);
            --n;
            using std::swap;
            swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
        }
    }

    // An empty list gives the element type's empty value and draws nothing.
    template <class List>
    static auto GetRandom(const List& list) -> typename List::value_type {
        if (list.empty()) return {};
        return list[static_cast<std::size_t>(random().Range(0, static_cast<int>(list.size())))];
    }
};

}  // namespace BehaviourTree
