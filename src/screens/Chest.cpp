/*
 * Drives the fill material and the animator of one chest. Awake makes the material, Start writes
 * the fill bounds into it, and SetProgress writes the level. PlayOpen stores two callbacks and
 * fires a trigger; the clip's events come back by name through OnAnimationEvent, which runs the
 * matching callback. Idling and opening both switch the fill effect off.
 */
#include "screens/Chest.h"

#include <utility>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/animation/Animator.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/render/MaterialTraits.h"
#include "platform/render/Shader.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/ui/Canvas.h"

HOUSEDAYS_COMPONENT(Chest);

const int Chest::JumpOpen = engine::Animator::StringToHash("Open_Result");
const int Chest::Open = engine::Animator::StringToHash("Open");
const int Chest::FillProgress = engine::Shader::PropertyToID("_FillProgress");
const int Chest::FillLerpStart = engine::Shader::PropertyToID("_FillLerpStart");
const int Chest::FillLerpEnd = engine::Shader::PropertyToID("_FillLerpEnd");
const int Chest::PlaneRotationX = engine::Shader::PropertyToID("_PlaneRotationX");
const int Chest::InverseFill = engine::Shader::PropertyToID("_InverseFill");
const int Chest::TotalFill = engine::Shader::PropertyToID("_TotalFill");

void Chest::Describe(engine::json::Members<Chest>& m) {
    m.Field("_animator", &Chest::_animator)
        .Field("_baseCanvasScale", &Chest::_baseCanvasScale)
        .Field("_materialAsset", &Chest::_materialAsset)
        .Field("_meshRenderer", &Chest::_meshRenderer)
        .Field("_fillLerpStart", &Chest::_fillLerpStart)
        .Field("_fillLerpEnd", &Chest::_fillLerpEnd)
        .Field("_fillPlaneXRotation", &Chest::_fillPlaneXRotation)
        .Field("_inverseFill", &Chest::_inverseFill);
}

void Chest::Awake() {
    if (!_materialAsset) return;
    // A copy, because SetFloat and the keyword would otherwise change the asset and with it other
    // chests that use it.
    _material = std::make_shared<engine::Material>(*_materialAsset);
    if (_meshRenderer) _meshRenderer->SetSharedMaterial(_material);
    _material->EnableKeyword(FillKeyword);
}

void Chest::Start() {
    if (!_material) return;
    // The fill bounds were authored at `_baseCanvasScale`; they follow the canvas's scale.
    float scale = 1;
    if (auto* canvas = GetComponentInParent<engine::Canvas>(true); canvas && _baseCanvasScale > 0) {
        // Brings the canvas up to date first, so that the scale read on the next line is the
        // current one.
        engine::Canvas::ForceUpdateCanvases();
        // Authored at 0.01 and shown at 0.02, the scale is 2, and bounds of -1 and 1 become -2 and
        // 2. Without a canvas, or with a base scale of 0 or less, the bounds are used as authored.
        scale = canvas->transform()->localScale().y / _baseCanvasScale;
    }
    _material->SetFloat(FillLerpStart, scale * _fillLerpStart);
    _material->SetFloat(FillLerpEnd, scale * _fillLerpEnd);
    _material->SetFloat(PlaneRotationX, _fillPlaneXRotation);
    _material->SetFloat(InverseFill, _inverseFill ? 1.0f : 0.0f);
    // The distance between the scaled bounds: at scale 2, a start of 3 and an end of 1 give 6 - 2
    // = 4. A chest that fills the normal way leaves this property as the asset has it.
    if (_inverseFill) _material->SetFloat(TotalFill, scale * _fillLerpStart - scale * _fillLerpEnd);
}

void Chest::SetProgress(float value) {
    _progress = value;
    if (_material) {
        _material->SetFloat(FillProgress, value);
    } else if (!_warnedNoMaterial) {
        _warnedNoMaterial = true;
        engine::Log::Warning("Chest '" + gameObject()->name() +
                             "' has no fill material: its progress is not shown.");
    }
}

void Chest::DisableProgressProperty() {
    if (_material) _material->DisableKeyword(FillKeyword);
}

void Chest::PlayIdle() {
    DisableProgressProperty();
    if (_animator) _animator->CrossFadeInFixedTime("Idle", 0);
}

void Chest::PlayOpen(std::function<void()> poof, std::function<void()> opened, bool jumpOn) {
    // Stored before the trigger fires, so the clip's events find the new callbacks.
    _poof = std::move(poof);
    _opened = std::move(opened);
    DisableProgressProperty();
    if (_animator) _animator->SetTrigger(jumpOn ? JumpOpen : Open);
}

void Chest::ChestPoof() {
    // Cleared before the call: the callback may open the chest again.
    if (auto callback = std::exchange(_poof, nullptr)) callback();
}

void Chest::ChestOpened() {
    // Emptied first here too: if the callback calls PlayOpen, clearing afterwards would wipe the
    // callback it has just stored.
    if (auto callback = std::exchange(_opened, nullptr)) callback();
}

bool Chest::OnAnimationEvent(const std::string& name) {
    if (name == "ChestPoof") {
        ChestPoof();
    } else if (name == "ChestOpened") {
        ChestOpened();
    } else {
        // Tells the caller that the event was not one of the chest's own.
        return false;
    }
    return true;
}
