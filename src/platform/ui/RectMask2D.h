#pragma once
// Clips what its object's children draw to its rectangle (a scroll view's viewport).
#include "platform/Component.h"

namespace engine {

class RectMask2D : public Behaviour {};

}  // namespace engine
