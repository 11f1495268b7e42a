/*
 * Registers RectMask2D as a component; the class adds no members.
 */
#include "platform/ui/RectMask2D.h"

#include "platform/content/ComponentRegistry.h"

namespace engine {

HOUSEDAYS_COMPONENT(RectMask2D);

}  // namespace engine
