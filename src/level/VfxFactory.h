#pragma once
// The pool of visual effects of a level or home scene, by template index.
#include "foundation/factories/TypedFactory.h"
#include "level/Vfx.h"

class VfxFactory : public TypedFactory<VfxFactory, Vfx> {};
