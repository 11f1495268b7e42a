#pragma once
// The project's sorting layers in draw order ("Default" first unless the project says otherwise);
// transparent geometry of a later layer draws over an earlier one.
#include <string>
#include <vector>

namespace engine {

class SortingLayers {
public:
    static void Set(std::vector<std::string> names);
    static const std::vector<std::string>& Names();
    // The layer's place in the order; an unknown name sorts with "Default".
    static int Index(const std::string& name);
};

}  // namespace engine
