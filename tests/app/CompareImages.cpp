// compare_images ACTUAL EXPECTED TOLERANCE: the mean absolute difference per channel of two PNG
// pictures of one size, in 0..255; exits 0 when it is within the tolerance, 1 when not, 2 when a
// picture cannot be read or the sizes differ.
#include <stb_image.h>

#include <cstdio>
#include <cstdlib>

#include "support/ImageDifference.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: compare_images ACTUAL EXPECTED TOLERANCE\n");
        return 2;
    }
    int w1 = 0, h1 = 0, w2 = 0, h2 = 0, channels = 0;
    unsigned char* actual = stbi_load(argv[1], &w1, &h1, &channels, 4);
    unsigned char* expected = stbi_load(argv[2], &w2, &h2, &channels, 4);
    if (!actual || !expected || w1 != w2 || h1 != h2) {
        std::fprintf(stderr,
                     "compare_images: %s and %s cannot be compared (unreadable, or %dx%d against %dx%d)\n",
                     argv[1], argv[2], w1, h1, w2, h2);
        return 2;
    }
    auto means = testing_support::MeanChannelDifference(
        actual, expected, static_cast<std::size_t>(w1) * static_cast<std::size_t>(h1));
    double tolerance = std::atof(argv[3]);
    bool within = true;
    for (int c = 0; c < 4; ++c) {
        double mean = means[static_cast<std::size_t>(c)];
        std::printf("channel %d: mean difference %.3f\n", c, mean);
        within = within && mean <= tolerance;
    }
    stbi_image_free(actual);
    stbi_image_free(expected);
    std::printf("%s (tolerance %.3f)\n", within ? "within" : "beyond", tolerance);
    return within ? 0 : 1;
}
