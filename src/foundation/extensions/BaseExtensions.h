#pragma once
// Version texts and the list of an enumeration's values.
#include <algorithm>
#include <array>
#include <compare>
#include <optional>
#include <string_view>
#include <vector>

namespace Tolvar::Extensions {

// A dotted version: two to four numbers; the parts not given read -1 and sort first.
struct Version {
    int Major = 0;
    int Minor = 0;
    int Build = -1;
    int Revision = -1;
    auto operator<=>(const Version&) const = default;
};

// An enumeration lists its values for GetEnumValues by specialising this with a static `values` array.
template <class T>
struct EnumValueList;

struct BaseExtensions {
    // Nothing (and a logged error) for a text that is not two to four dot-separated whole numbers.
    static std::optional<Version> ToVersion(std::string_view v);

    // All values of the enumeration in ascending order.
    template <class T>
    static std::vector<T> GetEnumValues() {
        std::vector<T> values(std::begin(EnumValueList<T>::values), std::end(EnumValueList<T>::values));
        std::sort(values.begin(), values.end());
        return values;
    }
};

}  // namespace Tolvar::Extensions
