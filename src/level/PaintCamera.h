#pragma once
// Measures how wet a cleaning level's floor is. An orthographic camera looks down on the floor and
// draws only the paint layer (spilled water) into a texture it never clears; every second frame that
// picture is post-processed into the sample texture the floor's shaders read, and a worker sums it
// into per-channel coverage, in percent of the most ever seen (green is the floor water the floor goal
// reads). A rise in coverage, or a container's first spill, makes the bystanders react to water.
// The level scene's single instance.
#include <cstdint>
#include <memory>
#include <span>

#include "level/NPCReactionController.h"
#include "platform/Bounds.h"
#include "platform/Color.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/json/Members.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Camera.h"

class PaintCamera : public NPCReactionController {
public:
    // Reads the sample texture back and sums it on the worker thread, one summation at a time.
    // Hand-over is by task completion, without locks: the worker writes the three sums and reads the
    // byte view only while its task runs; the main thread reads the sums, reads back (rewriting the
    // bytes) and starts the next task only once it has seen the last one completed. A task holds the
    // object (and so its CPU texture) until it ends, so a camera destroyed meanwhile frees nothing the
    // worker reads.
    class CalculationThread : public std::enable_shared_from_this<CalculationThread> {
    public:
        explicit CalculationThread(const engine::RenderTexturePtr& renderTexture);

        // Coverage in percent per channel (x red, y green, z blue, w alpha), and whether the sums rose.
        engine::Event<engine::Vector4, bool> StateUpdated;

        // Main thread, on the camera's even frames.
        void Update();
        // Main thread: copies the sample texture into the CPU texture and refreshes the byte view.
        void ReadPixels();
        // Worker: sums the byte view into the last sums, keeping the ones before and the maximum.
        void CalculateAsync();
        // One channel's contribution: only nearly saturated bytes (243 and up) count.
        static float SampleColor(std::uint8_t value);
        // The per-channel sum of SampleColor over RGBA bytes, in one pass with no allocation.
        static engine::Vector4 Sum(std::span<const std::uint8_t> rgba);
        // The CPU texture's texel, transparent black outside it.
        engine::Color GetPixel(int x, int y) const;

        // Main thread, once the task has completed.
        bool IsCalculating() const { return !_calculationTask.IsCompleted(); }
        const engine::Task& CalculationTask() const { return _calculationTask; }
        engine::Vector4 CalculationResult() const { return _calculationResult; }
        engine::Vector4 MaxCalculationResult() const { return _maxCalculationResult; }

    private:
        std::span<const std::uint8_t> _calculationPixels;
        engine::Vector4 _calculationResult;
        engine::Vector4 _previousCalculationResult;
        engine::Vector4 _maxCalculationResult;
        // The camera owns the sample texture; once it is gone, there is nothing new to read back.
        std::weak_ptr<engine::RenderTexture> _renderTexture;
        std::shared_ptr<engine::Texture2D> _calculationTexture;
        engine::Rect _calculatioTextureRect;
        engine::Task _calculationTask;
    };

    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::MeshRenderer> _plane;
    engine::Ref<engine::Collider> _collider;
    engine::MaterialPtr _postprocessMaterial;

    // Coverage in percent per channel; the floor goal reads y (green).
    engine::Event<engine::Vector4> StateUpdated;

    // The cached camera while it lives; otherwise the first found in the loaded scenes, or null.
    static PaintCamera* Instance();

    engine::Collider* Collider() const { return _collider.get(); }
    // The camera's size; textures, plane and shader values keep the size they were made with.
    float OrthographicSize() const;
    void SetOrthographicSize(float size);
    // The colour (0..1 a channel) of the last read-back texel under a world position; positions
    // outside the circle inscribed in the camera's square read its edge.
    engine::Color SampleSurface(engine::Vector3 worldPosition) const;
    // A water container spilled for the first time.
    void Spilled();
    // The floor is clean: the paint fades out over 1 s.
    void Fade();

    int TextureSize() const { return _textureSize; }
    // Of a given orthographic size: 256 below 6, 512 from 6 to 10, 1024 above.
    static int TextureSizeFor(float orthographicSize);
    const std::shared_ptr<CalculationThread>& Calculation() const { return _calculationThread; }
    const engine::RenderTexturePtr& RenderTexture() const { return _renderTexture; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void Describe(engine::json::Members<PaintCamera>& m);

private:
    void OnStateUpdated(engine::Vector4 percentages, bool increased);

    std::shared_ptr<CalculationThread> _calculationThread;
    engine::Subscription _calculationUpdated;
    engine::RenderTexturePtr _renderTexture;
    engine::RenderTexturePtr _sampleTexture;
    int _textureSize = 256;
    int _PaintTex = 0;
    int _PaintCameraPosition = 0;
    int _PaintCameraSize = 0;
    int _PaintFade = 0;
    float _lifetime = 0;
    // Only its parity matters: post-processing runs on even frames.
    int postprocessingIndex = 0;

    inline static engine::Ref<PaintCamera> _instance;
};
