#pragma once
// The pool of story photos of the home screen; photos are made under the factory's own node.
#include "foundation/factories/Factory.h"
#include "screens/MetaStoryPhoto.h"

class MetaStoryPhotoFactory : public Factory<MetaStoryPhotoFactory, MetaStoryPhoto> {};
