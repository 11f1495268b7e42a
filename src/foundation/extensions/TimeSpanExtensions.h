#pragma once
// Clock texts of time spans for counters: hours, minutes and seconds with two digits each; spans
// that are not positive read as zero.
#include <chrono>
#include <string>

namespace Tolvar::Extensions {

struct TimeSpanExtensions {
    // "HH:MM:SS" with the whole total hours (more than two digits when needed).
    static std::string ToHHMMSS(std::chrono::nanoseconds ts);
    // "HH:MM" with the whole total hours.
    static std::string ToHHMM(std::chrono::nanoseconds ts);
    // "MM:SS" with the whole total minutes.
    static std::string ToMMSS(std::chrono::nanoseconds ts);
};

}  // namespace Tolvar::Extensions
