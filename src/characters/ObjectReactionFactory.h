#pragma once
// The pool of emoji reactions, the scene's single instance in the interface canvas; the type indices of
// its templates are the emoji numbers.
#include "characters/ObjectReaction.h"
#include "foundation/factories/TypedFactory.h"

class ObjectReactionFactory : public TypedFactory<ObjectReactionFactory, ObjectReaction> {};
