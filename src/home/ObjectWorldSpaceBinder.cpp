/*
 * Registers the binder as a component and describes its target field next to those inherited from
 * WorldSpaceBinder.
 */
#include "home/ObjectWorldSpaceBinder.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/ui/RectTransform.h"

HOUSEDAYS_COMPONENT(ObjectWorldSpaceBinder);

void ObjectWorldSpaceBinder::Describe(engine::json::Members<ObjectWorldSpaceBinder>& m) {
    m.Inherit<WorldSpaceBinder>().Field("_bindedObject", &ObjectWorldSpaceBinder::_bindedObject);
}
