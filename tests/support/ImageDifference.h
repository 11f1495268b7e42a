#pragma once
// How far two pictures of one size lie apart: the mean absolute difference of each RGBA channel,
// in 0..255. Golden-picture checks compare against a tolerance of it.
#include <array>
#include <cstddef>
#include <cstdlib>

namespace testing_support {

inline std::array<double, 4> MeanChannelDifference(const unsigned char* a, const unsigned char* b,
                                                   std::size_t pixels) {
    std::array<double, 4> total{};
    for (std::size_t i = 0; i < pixels * 4; ++i) total[i % 4] += std::abs(int(a[i]) - int(b[i]));
    for (double& channel : total) channel /= static_cast<double>(pixels == 0 ? 1 : pixels);
    return total;
}

}  // namespace testing_support
