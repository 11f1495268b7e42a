#pragma once
// What a factory does with a product given back to it: pool it, pool it and list it for a later
// unload, or destroy it.
#include <cstdint>

enum class FactoryPoolType : std::int32_t { Default = 0, Unloadable = 1, Disabled = 2 };
