#include "platform/render/Graphics.h"

#include "platform/Engine.h"
#include "platform/Time.h"

namespace engine {
namespace {

// The draws of one frame; the list starts empty again with each frame.
struct FrameDraws {
    std::vector<MeshDraw> draws;
    long long frame = -1;

    std::vector<MeshDraw>& Current() {
        long long now = Time::frameCount();
        if (frame != now) {
            draws.clear();
            frame = now;
        }
        return draws;
    }
};

}  // namespace

void Graphics::DrawMesh(MeshPtr mesh, const Matrix4x4& matrix, MaterialPtr material, int layer) {
    if (!mesh) return;
    Engine::Current().Service<FrameDraws>().Current().push_back(
        {std::move(mesh), matrix, std::move(material), layer});
}

const std::vector<MeshDraw>& Graphics::DrawsThisFrame() {
    return Engine::Current().Service<FrameDraws>().Current();
}

}  // namespace engine
