#include "platform/render/Light.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/json/ValueTraits.h"

namespace engine {

HOUSEDAYS_COMPONENT(Light);

void Light::Describe(json::Members<Light>& m) {
    m.Property("enabled", &Light::enabled, &Light::SetEnabled)
        .Property("intensity", &Light::intensity, &Light::SetIntensity);
}

}  // namespace engine
