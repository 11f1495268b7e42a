#pragma once
// Random numbers that a seed fixes forever, on every machine: a PCG32 generator with our own range
// mapping (the standard distributions differ between standard libraries).
#include <cstdint>

#include "platform/Quaternion.h"
#include "platform/Vector.h"

namespace engine {

// A private generator. Copies continue the same sequence independently.
class Rng {
public:
    explicit Rng(std::uint64_t seed = 0) { Seed(seed); }

    void Seed(std::uint64_t seed);
    std::uint32_t NextUInt();
    // [min, max) for integers; min when max <= min.
    int Range(int min, int maxExclusive);
    // [min, max] for floats, both ends reachable.
    float Range(float min, float max);
    // [0, 1], both ends reachable.
    float Value();
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();

private:
    std::uint64_t _state = 0;
    std::uint64_t _increment = 0;
};

// The engine's shared generator, seeded once at start-up (`--seed`) and by tests.
class Random {
public:
    static void InitState(std::uint64_t seed) { Shared().Seed(seed); }
    static int Range(int min, int maxExclusive) { return Shared().Range(min, maxExclusive); }
    static float Range(float min, float max) { return Shared().Range(min, max); }
    static float value() { return Shared().Value(); }
    static Vector2 insideUnitCircle() { return Shared().InsideUnitCircle(); }
    static Vector3 insideUnitSphere() { return Shared().InsideUnitSphere(); }
    static Vector3 onUnitSphere() { return Shared().OnUnitSphere(); }
    static Rng& Shared();
};

}  // namespace engine
