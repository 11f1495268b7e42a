#pragma once
// The 3D reward chest drawn inside the interface. Its own copy of the fill material shows how full it
// is; its animator idles and opens, and the opening clip calls back twice: when the lid bursts
// ("ChestPoof") and when the chest stands open ("ChestOpened"). Each callback runs at most once per
// opening. A chest without a fill material still animates; its progress is only remembered.
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/animation/IAnimationEventReceiver.h"
#include "platform/json/Members.h"
#include "platform/render/Material.h"

namespace engine {
class Animator;
class SkinnedMeshRenderer;
}  // namespace engine

class Chest : public engine::Behaviour, public engine::IAnimationEventReceiver {
public:
    // The fill effect's shader keyword, on while the chest shows its fill.
    static constexpr const char* FillKeyword = "SF_COLOR_FILL";
    // Animation triggers: open with a jump (the result screen) and a plain open.
    static const int JumpOpen;
    static const int Open;
    // Shader properties of the fill material.
    static const int FillProgress;
    static const int FillLerpStart;
    static const int FillLerpEnd;
    static const int PlaneRotationX;
    static const int InverseFill;
    static const int TotalFill;

    // Set in the scene.
    engine::Ref<engine::Animator> _animator;
    // The canvas scale at which the fill bounds were authored.
    float _baseCanvasScale = 1;
    engine::MaterialPtr _materialAsset;
    engine::Ref<engine::SkinnedMeshRenderer> _meshRenderer;
    // Fill bounds at progress 0 and 1, in the shader's units at `_baseCanvasScale`.
    float _fillLerpStart = 0;
    float _fillLerpEnd = 0;
    float _fillPlaneXRotation = 0;
    bool _inverseFill = false;

    // The fill, 0 empty .. 1 full; values past 1 reach the shader unchanged.
    float Progress() const { return _progress; }
    void SetProgress(float value);
    // The copy of the fill material in use; null without a material asset.
    const engine::MaterialPtr& material() const { return _material; }

    // Turns the fill effect off and shows the idle state at once.
    void PlayIdle();
    // Turns the fill effect off; only a new chest turns it on again.
    void DisableProgressProperty();
    // Starts the opening (with a jump when `jumpOn`); the callbacks replace any still pending.
    void PlayOpen(std::function<void()> poof, std::function<void()> opened, bool jumpOn);
    // The opening clip's events.
    void ChestPoof();
    void ChestOpened();

    bool OnAnimationEvent(const std::string& name) override;
    void Awake() override;
    void Start() override;

    static void Describe(engine::json::Members<Chest>& m);

private:
    engine::MaterialPtr _material;
    float _progress = 1;
    std::function<void()> _poof;
    std::function<void()> _opened;
    bool _warnedNoMaterial = false;
};
