#pragma once
// Which tutorial a blocked button belongs to; the button blocker takes it and has no use for it yet.
#include <cstdint>

enum class TutorialType : std::int32_t { None = 0 };
