#pragma once
// A graphic that fills a mesh of its own (OnPopulateMesh) and is clipped by the masks above it like
// any other. Marking it dirty queues one rebuild, done each frame after the interface layout and
// before drawing, so that many changes in a frame cost one fill. A rectangle that changes its size
// and a graphic that is switched on are rebuilt too. A graphic without a texture of its own draws
// with the plain white one.
#include "platform/json/Members.h"
#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/VertexHelper.h"

namespace engine {

class MaskableGraphic : public Graphic {
public:
    static void Describe(json::Members<MaskableGraphic>& m);

    bool maskable() const { return _maskable; }
    void SetMaskable(bool value) { _maskable = value; }

    // The texture it draws with.
    virtual TexturePtr mainTexture() const;

    // Queues a rebuild of the mesh; several marks before the rebuild give one.
    void SetVerticesDirty();
    bool verticesDirty() const { return _verticesDirty; }
    // Asks what draws it to take up the texture and material again (cleared by the next rebuild).
    void SetMaterialDirty() { _materialDirty = true; }
    bool materialDirty() const { return _materialDirty; }

    // Fills the mesh now and clears both marks; the frame's rebuild calls it.
    void Rebuild();
    // The mesh as last filled, in local space.
    const VertexHelper& mesh() const { return _mesh; }
    // How many times the mesh was filled.
    int rebuildCount() const { return _rebuildCount; }

    void OnEnable() override;
    void OnRectTransformDimensionsChange() override;

protected:
    // The graphic's own rectangle as one quad in its colour; shapes of their own override it.
    virtual void OnPopulateMesh(VertexHelper& vh);

private:
    bool _maskable = true;
    bool _verticesDirty = false;
    bool _materialDirty = false;
    int _rebuildCount = 0;
    VertexHelper _mesh;
};

}  // namespace engine
