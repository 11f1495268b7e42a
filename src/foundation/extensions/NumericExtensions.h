#pragma once
// Helpers on numbers: clamping (the lower bound is tested first), cutting decimals, parity and
// unclamped range mapping.
namespace Tolvar::Extensions {

struct NumericExtensions {
    // With min above max, values below min give min and all others give max.
    template <class T>
    static T Clamp(T value, T min, T max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }

    // Keeps `tail` decimals, dropping the rest towards zero: 1.999 gives 1.99 and -1.999 gives -1.99.
    static float Cut(float value, int tail);

    static bool IsEven(int value) { return (value & 1) == 0; }
    static bool IsOdd(int value) { return (value & 1) != 0; }

    // Maps value from one range onto another, without clamping.
    static float Map(float value, float sourceFrom, float sourceTo, float destFrom, float destTo) {
        return (value - sourceFrom) / (sourceTo - sourceFrom) * (destTo - destFrom) + destFrom;
    }
};

}  // namespace Tolvar::Extensions
