/*
 * Produces a repeatable sequence of numbers from a 64-bit state that each draw advances. Every
 * other method draws through NextUInt, so the number and order of calls decide all later results.
 */
#include "platform/Random.h"

#include <cmath>

namespace engine {

void Rng::Seed(std::uint64_t seed) {
    _state = 0;
    // The increment must be odd for the state to run through its full period.
    _increment = (seed << 1u) | 1u;
    NextUInt();
    _state += seed ^ 0x853c49e6748fea9bULL;
    NextUInt();
}

std::uint32_t Rng::NextUInt() {
    std::uint64_t old = _state;
    _state = old * 6364136223846793005ULL + _increment;
    auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rotation = static_cast<std::uint32_t>(old >> 59u);
    // The mask turns a left shift of 32, undefined for this type, into 0 when rotation is 0.
    return (xorshifted >> rotation) | (xorshifted << ((32u - rotation) & 31u));
}

int Rng::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Rejection keeps every value equally likely.
    std::uint32_t limit = static_cast<std::uint32_t>(-span) % span;
    // For a span of 10, limit is 2^32 % 10 = 6: draws 0 to 5 are repeated, leaving a count
    // divisible by 10.
    std::uint32_t draw;
    do {
        draw = NextUInt();
    } while (draw < limit);
    return static_cast<int>(static_cast<std::int64_t>(min) + draw % span);
}

float Rng::Value() {
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float Rng::Range(float min, float max) {
    return min + (max - min) * Value();
}

Vector2 Rng::InsideUnitCircle() {
    for (;;) {
        Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Rng::InsideUnitSphere() {
    for (;;) {
        Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Rng::OnUnitSphere() {
    for (;;) {
        Vector3 p = InsideUnitSphere();
        // Points within 0.01 of the centre are redrawn, as their direction is too imprecise to
        // normalize.
        if (p.sqrMagnitude() > 1e-4f) return p.normalized();
    }
}

Rng& Random::Shared() {
    static Rng shared(0);
    return shared;
}

}  // namespace engine
