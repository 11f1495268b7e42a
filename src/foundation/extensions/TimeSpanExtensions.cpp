/*
 * Formats time spans as clock texts. The first field holds the whole total and is not wrapped,
 * while the later ones are remainders of 60. Fractions of a second are dropped, since
 * duration_cast truncates: 59.9 seconds reads "00:59" in ToMMSS.
 */
#include "foundation/extensions/TimeSpanExtensions.h"

#include <cstdio>

namespace Tolvar::Extensions {
namespace {

using std::chrono::duration_cast;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

// Callers return a fixed zero text when this fails, so no minus sign reaches the fields.
bool IsPositive(std::chrono::nanoseconds ts) {
    return ts > std::chrono::nanoseconds::zero();
}

std::string Format(long long first, long long second) {
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld", first, second);
    return text;
}

}  // namespace

std::string TimeSpanExtensions::ToHHMMSS(std::chrono::nanoseconds ts) {
    if (!IsPositive(ts)) return "00:00:00";
    char text[64];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld",
                  static_cast<long long>(duration_cast<hours>(ts).count()),
                  static_cast<long long>(duration_cast<minutes>(ts).count() % 60),
                  static_cast<long long>(duration_cast<seconds>(ts).count() % 60));
    return text;
}

std::string TimeSpanExtensions::ToHHMM(std::chrono::nanoseconds ts) {
    if (!IsPositive(ts)) return "00:00";
    // 25 hours and 90 seconds read "25:01".
    return Format(duration_cast<hours>(ts).count(), duration_cast<minutes>(ts).count() % 60);
}

std::string TimeSpanExtensions::ToMMSS(std::chrono::nanoseconds ts) {
    if (!IsPositive(ts)) return "00:00";
    // 90 minutes read "90:00", as there is no hours field to carry into.
    return Format(duration_cast<minutes>(ts).count(), duration_cast<seconds>(ts).count() % 60);
}

}  // namespace Tolvar::Extensions
