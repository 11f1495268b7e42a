#pragma once
// The pool of colour bubbles, the scene's single instance in the interface canvas.
#include "characters/ObjectColorBubble.h"
#include "foundation/factories/Factory.h"

class ObjectColorBubbleFactory : public Factory<ObjectColorBubbleFactory, ObjectColorBubble> {};
