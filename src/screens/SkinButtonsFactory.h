#pragma once
// The pool of variant-cell action buttons, one template per button kind.
#include "foundation/factories/TypedFactory.h"
#include "screens/SkinButtonBase.h"

class SkinButtonsFactory : public TypedFactory<SkinButtonsFactory, SkinButtonBase> {};
