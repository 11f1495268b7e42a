/*
 * Lists the light's settings by name with a getter and setter each, so that scene data goes
 * through the same setters as code; "enabled" is inherited from the base class but listed here.
 */
#include "platform/render/Light.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/json/EnumNames.h"
#include "platform/json/MathTraits.h"
#include "platform/json/ValueTraits.h"

namespace engine {

HOUSEDAYS_COMPONENT(Light);

void Light::Describe(json::Members<Light>& m) {
    m.Property("enabled", &Light::enabled, &Light::SetEnabled)
        .Property("type", &Light::type, &Light::SetType)
        .Property("color", &Light::color, &Light::SetColor)
        .Property("intensity", &Light::intensity, &Light::SetIntensity)
        .Property("range", &Light::range, &Light::SetRange);
}

}  // namespace engine
