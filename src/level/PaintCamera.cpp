#include "level/PaintCamera.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "level/PaintPostprocess.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Mathf.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/render/Graphics.h"
#include "platform/render/MaterialTraits.h"
#include "platform/render/Shader.h"
#include "platform/tween/Tween.h"

HOUSEDAYS_COMPONENT(PaintCamera);

namespace {

using engine::Vector4;

// The engine's approximate equality of vectors: closer than this squared distance counts as equal.
constexpr float kSameSums = 1e-10f;
// Below this many seconds after creation coverage reaches no one (the level's first spills settle).
constexpr float kQuietSeconds = 1.0f;

float Channel(const Vector4& v, int c) {
    return c == 0 ? v.x : c == 1 ? v.y : c == 2 ? v.z : v.w;
}

}  // namespace

// ---- CalculationThread ----

PaintCamera::CalculationThread::CalculationThread(const engine::RenderTexturePtr& renderTexture)
    : _renderTexture(renderTexture),
      _calculationTexture(engine::Texture2D::Create("PaintCalculation",
                                                    renderTexture ? renderTexture->width() : 1,
                                                    renderTexture ? renderTexture->height() : 1)),
      _calculatioTextureRect(0, 0, static_cast<float>(_calculationTexture->width()),
                             static_cast<float>(_calculationTexture->height())) {}

float PaintCamera::CalculationThread::SampleColor(std::uint8_t value) {
    return engine::Mathf::Clamp01(static_cast<float>(value) / 255.0f - 0.95f);
}

Vector4 PaintCamera::CalculationThread::Sum(std::span<const std::uint8_t> rgba) {
    // Only bytes above 242 count, and from 243 on SampleColor rises by 1/255 a step, so a channel's sum
    // is its count of such bytes times SampleColor(243) plus its steps above 243 over 255. Both counts
    // are integers, gathered in byte lanes (one per byte of a 64-byte block, the channel being the
    // lane's place in its texel) that the compiler keeps in vector registers: 19 blocks of at most 13
    // a byte fit in a lane, which is then emptied into 32-bit lanes, and those into 64-bit totals long
    // before they could overflow.
    constexpr std::size_t kBlock = 64;
    constexpr std::size_t kBlocksPerByteLane = 19;
    constexpr std::size_t kBlocksPerWideLane = kBlocksPerByteLane << 20;
    constexpr std::uint8_t kThreshold = 242;
    std::uint64_t steps[4] = {}, counts[4] = {};
    const std::uint8_t* bytes = rgba.data();
    const std::size_t whole = rgba.size() / kBlock * kBlock;
    std::size_t at = 0;
    while (at < whole) {
        std::uint32_t wideSteps[kBlock] = {}, wideCounts[kBlock] = {};
        const std::size_t wideEnd = std::min(whole, at + kBlock * kBlocksPerWideLane);
        while (at < wideEnd) {
            std::uint8_t laneSteps[kBlock] = {}, laneCounts[kBlock] = {};
            const std::size_t end = std::min(wideEnd, at + kBlock * kBlocksPerByteLane);
            for (; at < end; at += kBlock) {
                for (std::size_t lane = 0; lane < kBlock; ++lane) {
                    std::uint8_t value = bytes[at + lane];
                    auto above = static_cast<std::uint8_t>(value > kThreshold ? value - kThreshold : 0);
                    laneSteps[lane] = static_cast<std::uint8_t>(laneSteps[lane] + above);
                    laneCounts[lane] = static_cast<std::uint8_t>(laneCounts[lane] + (above != 0));
                }
            }
            for (std::size_t lane = 0; lane < kBlock; ++lane) {
                wideSteps[lane] += laneSteps[lane];
                wideCounts[lane] += laneCounts[lane];
            }
        }
        for (std::size_t lane = 0; lane < kBlock; ++lane) {
            steps[lane % 4] += wideSteps[lane];
            counts[lane % 4] += wideCounts[lane];
        }
    }
    for (; at < rgba.size(); ++at) {
        std::uint8_t value = bytes[at];
        if (value <= kThreshold) continue;
        steps[at % 4] += static_cast<std::uint64_t>(value - kThreshold);
        counts[at % 4] += 1;
    }
    const double first = SampleColor(kThreshold + 1);
    float sums[4];
    for (int c = 0; c < 4; ++c) {
        sums[c] = static_cast<float>(static_cast<double>(counts[c]) * first +
                                     static_cast<double>(steps[c] - counts[c]) / 255.0);
    }
    return {sums[0], sums[1], sums[2], sums[3]};
}

void PaintCamera::CalculationThread::CalculateAsync() {
    _previousCalculationResult = _calculationResult;
    _calculationResult = Sum(_calculationPixels);
    // Sums never shrink as texels are added, so the maximum of the running sums is the final one's.
    _maxCalculationResult = {std::max(_maxCalculationResult.x, _calculationResult.x),
                             std::max(_maxCalculationResult.y, _calculationResult.y),
                             std::max(_maxCalculationResult.z, _calculationResult.z),
                             std::max(_maxCalculationResult.w, _calculationResult.w)};
}

void PaintCamera::CalculationThread::Update() {
    // One summation at a time: the next starts on the first even frame after this one is done.
    if (!_calculationTask.IsCompleted()) return;
    const Vector4& last = _calculationResult;
    const Vector4& previous = _previousCalculationResult;
    float moved = 0, lastLength = 0, previousLength = 0;
    for (int c = 0; c < 4; ++c) {
        float d = Channel(last, c) - Channel(previous, c);
        moved += d * d;
        lastLength += Channel(last, c) * Channel(last, c);
        previousLength += Channel(previous, c) * Channel(previous, c);
    }
    if (moved >= kSameSums && StateUpdated.HasSubscribers()) {
        // Each channel against its own maximum; a channel never painted reads 0, not a division by 0.
        constexpr float kTiny = std::numeric_limits<float>::denorm_min();
        auto percent = [&](int c) {
            return Channel(last, c) / (Channel(_maxCalculationResult, c) + kTiny) * 100;
        };
        StateUpdated.Raise({percent(0), percent(1), percent(2), percent(3)}, previousLength < lastLength);
    }
    ReadPixels();
    // The task holds this object, and with it the CPU texture the byte view points into.
    _calculationTask = engine::Task::Run([self = shared_from_this()] { self->CalculateAsync(); });
}

void PaintCamera::CalculationThread::ReadPixels() {
    engine::RenderTexturePtr source = _renderTexture.lock();
    if (!source) return;
    engine::RenderTexture::SetActive(source);
    _calculationTexture->ReadPixels(_calculatioTextureRect, 0, 0);
    _calculationTexture->Apply();
    engine::RenderTexture::SetActive(nullptr);
    _calculationPixels = _calculationTexture->GetRawTextureData();
}

engine::Color PaintCamera::CalculationThread::GetPixel(int x, int y) const {
    return _calculationTexture->GetPixel(x, y);
}

// ---- PaintCamera ----

void PaintCamera::Describe(engine::json::Members<PaintCamera>& m) {
    m.Field("_camera", &PaintCamera::_camera)
        .Field("_plane", &PaintCamera::_plane)
        .Field("_collider", &PaintCamera::_collider)
        .Field("_postprocessMaterial", &PaintCamera::_postprocessMaterial);
}

PaintCamera* PaintCamera::Instance() {
    return engine::CachedInstance(_instance);
}

int PaintCamera::TextureSizeFor(float orthographicSize) {
    // A half goes to the even neighbour (the default rounding): 6 gives 512 and 10 still 512.
    float steps = std::nearbyint(orthographicSize * 0.25f);
    int n = std::isfinite(steps) ? static_cast<int>(std::clamp(steps, 1.0f, 3.0f)) : 1;
    return 128 << n;
}

float PaintCamera::OrthographicSize() const {
    return _camera ? _camera->orthographicSize() : 0.0f;
}

void PaintCamera::SetOrthographicSize(float size) {
    if (_camera) _camera->SetOrthographicSize(size);
}

void PaintCamera::Awake() {
    _PaintTex = engine::Shader::PropertyToID("_PaintTex");
    _PaintCameraPosition = engine::Shader::PropertyToID("_PaintCameraPosition");
    _PaintCameraSize = engine::Shader::PropertyToID("_PaintCameraSize");
    _PaintFade = engine::Shader::PropertyToID("_PaintFade");
    if (!_camera) {
        engine::Log::Error(gameObject()->name() +
                           ": the paint camera has no camera; the floor is never measured.");
        return;
    }
    if (!_postprocessMaterial)
        engine::Log::Warning(gameObject()->name() +
                             ": the paint camera has no post-process material; its "
                             "picture is sampled as it is and never fades.");
    float size = _camera->orthographicSize();
    _textureSize = TextureSizeFor(size);
    _renderTexture = engine::RenderTexture::Create("PaintCamera", _textureSize, _textureSize, false);
    _sampleTexture = engine::RenderTexture::Create("PaintSample", _textureSize, _textureSize, false);
    _camera->SetTargetTexture(_renderTexture);

    engine::Vector3 position = _camera->transform()->position();
    engine::Shader::SetGlobalTexture(_PaintTex, _sampleTexture);
    engine::Shader::SetGlobalVector(_PaintCameraPosition, {position.x, position.y, position.z, 0});
    engine::Shader::SetGlobalFloat(_PaintCameraSize, size);
    engine::Shader::SetGlobalFloat(_PaintFade, 1);

    if (_plane) {
        _plane->transform()->SetPosition({position.x, 0.05f, position.z});
        _plane->transform()->SetLocalScale(engine::Vector3::one() * (2 * size));
    }

    _calculationThread = std::make_shared<CalculationThread>(_sampleTexture);
    _calculationUpdated = _calculationThread->StateUpdated.Subscribe(
        [this](engine::Vector4 percentages, bool increased) { OnStateUpdated(percentages, increased); });
}

void PaintCamera::Update() {
    NPCReactionController::Update();
    if (postprocessingIndex == 0 && _calculationThread) {
        engine::RenderTexturePtr temporary = engine::RenderTexture::GetTemporary(_textureSize, _textureSize);
        // Both passes redraw every texel, so the sample texture's old contents need no discarding.
        engine::Graphics::Blit(_renderTexture, temporary, _postprocessMaterial, 0);
        engine::Graphics::Blit(temporary, _sampleTexture, _postprocessMaterial, 1);
        engine::RenderTexture::ReleaseTemporary(std::move(temporary));
        _calculationThread->Update();
    }
    postprocessingIndex = (postprocessingIndex + 1) % 2;
    _lifetime += engine::Time::deltaTime();
}

void PaintCamera::OnStateUpdated(engine::Vector4 percentages, bool increased) {
    if (_lifetime < kQuietSeconds) return;
    if (increased) _somethingNegative = ReactionType::Water;
    StateUpdated.Raise(percentages);
}

void PaintCamera::Spilled() {
    _somethingNegative = ReactionType::Water;
}

void PaintCamera::Fade() {
    int fade = _PaintFade;
    engine::Tweens::To<float>([fade] { return engine::Shader::GetGlobalFloat(fade); },
                              [fade](float value) { engine::Shader::SetGlobalFloat(fade, value); }, 0.0f,
                              1.0f)
        .SetTarget(this);
}

engine::Color PaintCamera::SampleSurface(engine::Vector3 worldPosition) const {
    const engine::Color none(0, 0, 0, 0);
    if (!_camera || !_calculationThread) return none;
    float size = _camera->orthographicSize();
    if (!(size > 0)) return none;
    engine::Vector3 p = _camera->transform()->InverseTransformPoint(worldPosition);
    p.z = 0;
    p = engine::Vector3::ClampMagnitude(p * (1 / size), 1);
    engine::Vector3 q =
        (p + engine::Vector3::one()) * 0.5f * static_cast<float>(_textureSize) - engine::Vector3::one();
    // The left and bottom edges of the circle land on texel -1: kept inside the texture.
    int x = std::clamp(static_cast<int>(q.x), 0, _textureSize - 1);
    int y = std::clamp(static_cast<int>(q.y), 0, _textureSize - 1);
    return _calculationThread->GetPixel(x, y);
}

void PaintCamera::OnDestroy() {
    engine::Tweens::Kill(this);
    // The subscription goes before the calculation: a running sum may hold the last share of it.
    _calculationUpdated.Reset();
    _calculationThread.reset();
    if (engine::Shader::GetGlobalTexture(_PaintTex) == _sampleTexture)
        engine::Shader::SetGlobalTexture(_PaintTex, nullptr);
    if (_camera && _camera->targetTexture() == _renderTexture) _camera->SetTargetTexture(nullptr);
    _renderTexture.reset();
    _sampleTexture.reset();
}
