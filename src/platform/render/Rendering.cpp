#include "platform/render/Rendering.h"

#include "platform/Engine.h"
#include "platform/render/SoftwareRasterizer.h"
#include "platform/ui/Screen.h"

namespace engine {
namespace {

class RenderingService {
public:
    explicit RenderingService(Engine& engine)
        : _draw(engine.Phase(FramePhase::Render).Subscribe([this] { DrawFrame(); })) {}

    std::shared_ptr<RenderBackend> backend;
    RenderFrame last;

private:
    void DrawFrame() {
        last = BuildRenderFrame(Screen::width(), Screen::height());
        for (const CameraPass& pass : last.textureCameras) RasterizeCameraPass(pass, *pass.target);
        if (backend) backend->Draw(last);
    }

    Subscription _draw;
};

}  // namespace

void Rendering::SetBackend(std::shared_ptr<RenderBackend> backend) {
    Engine::Current().Service<RenderingService>().backend = std::move(backend);
}

void Rendering::RequestTextureCameras() {
    Engine::Current().Service<RenderingService>();
}

const RenderFrame& Rendering::LastFrame() {
    return Engine::Current().Service<RenderingService>().last;
}

}  // namespace engine
