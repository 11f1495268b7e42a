/*
 * Hangs one service per engine on the Render phase and does the frame's drawing from there. The
 * static calls of Rendering reach it through Service(); touching it is enough to get the hooks
 * called, while gathering frames also needs gatherFrames, which nothing here turns off again. In a
 * step the frame is built and drawn first, so the hooks that follow read render textures already
 * holding this frame's pixels.
 */
#include "platform/render/Rendering.h"

#include <algorithm>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/render/CameraHooks.h"
#include "platform/render/ShaderPasses.h"
#include "platform/render/SoftwareRasterizer.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Screen.h"

namespace engine {
namespace {

struct HookedCamera {
    // Ref instead of a plain pointer: a hook may destroy the object between the gathering and its
    // turn, and the Ref then tests false.
    Ref<Camera> camera;
    std::vector<Ref<Component>> hooks;
};

// The enabled cameras that carry hooks, by depth; a stable sort keeps ties in the order they were made.
std::vector<HookedCamera> CamerasWithHooks() {
    std::vector<Camera*> cameras = Camera::allCameras();
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    std::vector<HookedCamera> hooked;
    for (Camera* camera : cameras) {
        HookedCamera entry{camera, {}};
        for (Component* component : camera->GetComponents<Component>()) {
            if (dynamic_cast<CameraHooks*>(component)) entry.hooks.emplace_back(component);
        }
        if (!entry.hooks.empty()) hooked.push_back(std::move(entry));
    }
    return hooked;
}

// Each call may switch cameras and components off or destroy them, so every one is checked again.
template <class Call>
void EachLiveHook(const HookedCamera& entry, Call call) {
    for (const Ref<Component>& hook : entry.hooks) {
        // The camera is tested before each hook, so one that switches it off ends the round for
        // the hooks after it.
        if (!entry.camera || !entry.camera->isActiveAndEnabled()) return;
        // The cast cannot give null here: only components that passed it in CamerasWithHooks are
        // in the list.
        if (hook && hook->isActiveAndEnabled()) call(*dynamic_cast<CameraHooks*>(hook.get()));
    }
}

// What the camera rendered, as a temporary: its target's pixels, or clear for the screen.
RenderTexturePtr RenderedPicture(const Camera& camera) {
    const RenderTexturePtr& target = camera.targetTexture();
    int width = target ? target->width() : Screen::width();
    int height = target ? target->height() : Screen::height();
    // With no area there is no picture: OnRenderImage is skipped, yet the pre-render and
    // post-render calls still run.
    if (width < 1 || height < 1) return nullptr;
    RenderTexturePtr source = RenderTexture::GetTemporary(width, height);
    if (!source) return nullptr;
    if (target) {
        MapTexels(*target, *source, [](Color32 texel) { return texel; });
    } else {
        std::fill(source->MutablePixels().begin(), source->MutablePixels().end(), Color32{});
    }
    return source;
}

void CallCameraHooks() {
    for (const HookedCamera& entry : CamerasWithHooks()) {
        EachLiveHook(entry, [](CameraHooks& hooks) { hooks.OnPreRender(); });
        if (!entry.camera) continue;
        // Taken before the image hooks run, so each gets the same destination even if one changes
        // the camera's target. Null stands for the screen.
        RenderTexturePtr destination = entry.camera->targetTexture();
        if (RenderTexturePtr source = RenderedPicture(*entry.camera)) {
            EachLiveHook(entry, [&](CameraHooks& hooks) { hooks.OnRenderImage(source, destination); });
            RenderTexture::ReleaseTemporary(std::move(source));
        }
        EachLiveHook(entry, [](CameraHooks& hooks) { hooks.OnPostRender(); });
    }
}

class RenderingService {
public:
    explicit RenderingService(Engine& engine)
        : _step(engine.Phase(FramePhase::Render).Subscribe([this] { RenderStep(); })) {}

    std::shared_ptr<RenderBackend> backend;
    RenderFrame last;
    bool gatherFrames = false;

private:
    void RenderStep() {
        if (gatherFrames) DrawFrame();
        CallCameraHooks();
    }

    void DrawFrame() {
        last = BuildRenderFrame(Screen::width(), Screen::height());
        for (const CameraPass& pass : last.textureCameras) RasterizeCameraPass(pass, *pass.target);
        if (backend) backend->Draw(last);
    }

    Subscription _step;
};

RenderingService& Service() {
    return Engine::Current().Service<RenderingService>();
}

}  // namespace

// Null only stops the back end's draw; gathering stays on, so texture cameras are still
// rasterised.
void Rendering::SetBackend(std::shared_ptr<RenderBackend> backend) {
    Service().backend = std::move(backend);
    Service().gatherFrames = true;
}

void Rendering::RequestTextureCameras() {
    Service().gatherFrames = true;
}

void Rendering::RequestCameraHooks() {
    Service();
}

// The first call may be what turns gathering on, and then the frame is empty until the next render
// step. The reference is to the service's own frame, which each later step overwrites.
const RenderFrame& Rendering::LastFrame() {
    Service().gatherFrames = true;
    return Service().last;
}

}  // namespace engine
