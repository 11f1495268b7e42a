/*
 * Registers RawImage and describes its shown part; the texture is not a described field, so code
 * supplies it through SetTexture.
 */
#include "platform/ui/RawImage.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/MathTraits.h"
#include "platform/render/SpriteTraits.h"

namespace engine {

void RawImage::Describe(json::Members<RawImage>& m) {
    m.Inherit<Graphic>().Field("_uvRect", &RawImage::_uvRect);
}

HOUSEDAYS_COMPONENT(RawImage);

}  // namespace engine
