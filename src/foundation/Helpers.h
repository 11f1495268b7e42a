#pragma once
// General helpers of the game: random picks from lists (one of them reproducible forever from a
// seed), vector component setters, angle and axis helpers, and the projection of world points into
// interface rectangles.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/Random.h"
#include "platform/Vector.h"

namespace engine {
class RectTransform;
}

class Helpers {
public:
    // The generator behind every random pick below except the seeded one.
    static engine::Rng& Random();

    // An empty list gives the element type's empty value.
    template <class T>
    static T GetRandom(const std::vector<T>& list) {
        if (list.empty()) return T{};
        return list[static_cast<std::size_t>(Random().Range(0, static_cast<int>(list.size())))];
    }
    // As above, and tells the index drawn through `selectedIdx`: -1 for an empty list.
    template <class T>
    static T GetRandom(const std::vector<T>& list, int* selectedIdx) {
        int index = list.empty() ? -1 : Random().Range(0, static_cast<int>(list.size()));
        if (selectedIdx) *selectedIdx = index;
        return index < 0 ? T{} : list[static_cast<std::size_t>(index)];
    }
    // Up to `count` elements without repetition, in the order drawn.
    template <class T>
    static std::vector<T> GetRandom(const std::vector<T>& list, int count) {
        std::vector<T> remaining = list;
        std::vector<T> picked;
        int picks = std::min(static_cast<int>(remaining.size()), std::max(count, 0));
        for (int i = 0; i < picks; ++i) {
            T pick = GetRandom(remaining);
            remaining.erase(std::find(remaining.begin(), remaining.end(), pick));
            picked.push_back(std::move(pick));
        }
        return picked;
    }
    // The same list and seed give the same element on every run of every build: saved progress
    // chooses the level to repeat with it, so the draw below must never change.
    template <class T>
    static T GetRandomWithSeed(const std::vector<T>& list, int seed) {
        if (list.empty()) return T{};
        return list[static_cast<std::size_t>(SeededIndex(static_cast<int>(list.size()), seed))];
    }
    // The index GetRandomWithSeed takes for a list of `count` elements: the first draw in
    // [0, count) of a fresh generator seeded with the seed (sign-extended).
    static int SeededIndex(int count, int seed);

    static engine::Vector3 SetX(engine::Vector3 vector, float value) { return {value, vector.y, vector.z}; }
    static engine::Vector3 SetY(engine::Vector3 vector, float value) { return {vector.x, value, vector.z}; }
    static engine::Vector3 SetZ(engine::Vector3 vector, float value) { return {vector.x, vector.y, value}; }
    static engine::Vector2 SetX(engine::Vector2 vector, float value) { return {value, vector.y}; }
    static engine::Vector2 SetY(engine::Vector2 vector, float value) { return {vector.x, value}; }

    // The direction with the largest positive dot product with `vector` (the earlier one on a tie);
    // the zero vector when none points along it.
    static engine::Vector3 ClosestAxis2D(engine::Vector3 vector,
                                         const std::vector<engine::Vector3>& directions);
    // Brings an angle in degrees into [-180, 180] by whole turns; both ends are possible.
    static float FixAngle(float angle);
    // A flat direction of length 1 from two whole draws in [-10, 10]; zero when both draws are 0.
    static engine::Vector3 RandomDirectionXZ();

    // Projects a world point through the gameplay camera to the screen, and the screen point through
    // the interface camera into the local space of `rect`. False, with `localPoint` left alone, when
    // there is no gameplay camera or the screen point does not reach the rectangle's plane; whether
    // the point lies inside the rectangle is not asked. Without an interface camera the rectangle is
    // taken as drawn straight onto the screen.
    static bool WorldToScreenPoint(engine::Vector3 worldPosition, const engine::RectTransform* rect,
                                   engine::Vector2& localPoint);
};
