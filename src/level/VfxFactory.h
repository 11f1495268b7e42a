#pragma once
// The pool of visual effects: a scene-wide single instance whose authored templates carry the type
// indices callers ask for (0 the explosion, 1 the frying pan's default).
#include "foundation/factories/TypedFactory.h"
#include "level/Vfx.h"

class VfxFactory : public TypedFactory<VfxFactory, Vfx> {};
