#pragma once
// A list helper of the game's own: swapping two elements by index.
#include <utility>
#include <vector>

class ExtensionMethods {
public:
    // Nothing happens unless both indices are within the list and differ.
    template <class T>
    static void Swap(std::vector<T>& list, int index1, int index2) {
        int count = static_cast<int>(list.size());
        if (index1 == index2 || index1 < 0 || index2 < 0 || index1 >= count || index2 >= count) return;
        std::swap(list[static_cast<std::size_t>(index1)], list[static_cast<std::size_t>(index2)]);
    }
};
