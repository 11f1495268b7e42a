/*
 * Turns the offer of an object into what the player sees and into a take. Interact draws the
 * highlight and opens or closes the offer, CustomUpdate runs the hold timer while it is open and
 * asks the registry for the take, and Drop shuts Interact out for a delay. The HUD element is
 * addressed by the object's instance ID throughout, and calls to it are skipped when there is no
 * handler.
 */
#include "level/PortableObjectInteractionFeedback.h"

#include <algorithm>

#include "level/HUDManagerServices.h"
#include "level/InteractionElementsHandlerServices.h"
#include "level/ObjectsInteractionsHandler.h"
#include "platform/GameObject.h"
#include "platform/Matrix4x4.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshFilter.h"
#include "platform/tween/Tween.h"

HOUSEDAYS_COMPONENT(PortableObjectInteractionFeedback);

namespace {
// Delays this short (or below zero) block nothing.
constexpr float kNoDelay = 1e-6f;
}  // namespace

void PortableObjectInteractionFeedback::Describe(
    engine::json::Members<PortableObjectInteractionFeedback>& m) {
    m.Field("_interactionSettings", &PortableObjectInteractionFeedback::_interactionSettings);
}

// Settings forced at run time win over the described ones, as for a component that
// PortableObject::Awake adds itself.
const InteractionSettings& PortableObjectInteractionFeedback::ActualSettings() const {
    return _actualSettings ? *_actualSettings : _interactionSettings;
}

void PortableObjectInteractionFeedback::ForceSetInteractionSettings(const InteractionSettings& settings) {
    _actualSettings = settings;
}

// Read from the object each time rather than cached, so that a copy of a live object answers its own.
int PortableObjectInteractionFeedback::ID() {
    return gameObject()->GetInstanceID();
}

void PortableObjectInteractionFeedback::Awake() {
    if (ObjectsInteractionsHandler* registry = ObjectsInteractionsHandler::Instance())
        registry->AddObject(this);
}

void PortableObjectInteractionFeedback::OnDestroy() {
    if (ObjectsInteractionsHandler* registry = ObjectsInteractionsHandler::Instance())
        registry->RemoveObject(this);
    // A button left over a dead object would take nothing when pressed.
    if (auto* elements = Elements(); elements && _isInteract) elements->HideElement(ID(), false);
    engine::Tweens::Kill(engine::TweenId(static_cast<const engine::Object*>(this)));
}

void PortableObjectInteractionFeedback::Initialize(engine::MeshFilter* meshFilter) {
    _meshFilter = meshFilter;
    HUDManagerServices* hud = HUDManagerServices::Instance();
    _interactionElementsHandler = hud ? hud->InteractionElementsHandler() : nullptr;
}

void PortableObjectInteractionFeedback::Interact(bool interact, const engine::MaterialPtr& material) {
    // A blocked object ignores false as well as true; PortableObject::Take closes the offer
    // through SetIsInteract, which the block does not hold up.
    if (_isInteractionBlocked) return;
    // Drawn before the state is compared, so repeated calls with an unchanged state still draw the
    // highlight.
    if (_meshFilter && _meshFilter->sharedMesh() && material) {
        engine::Graphics::DrawMesh(_meshFilter->sharedMesh(),
                                   engine::Matrix4x4::LocalToWorld(*_meshFilter->transform()), material, 0);
    }
    SetIsInteract(interact);
}

void PortableObjectInteractionFeedback::SetIsInteract(bool interact) {
    // Interact arrives every frame; without this return each call would restart the hold timer and
    // no hold could ever complete.
    if (_isInteract == interact) return;
    _touchHoldTime = 0;
    _isInteract = interact;
    if (!interact) {
        SetIsInteractionCompleted(true);
        if (auto* elements = Elements()) elements->HideElement(ID(), true);
        return;
    }
    SetIsInteractionCompleted(false);
    if (auto* elements = Elements()) {
        elements->CreateElement(ID(), ActualSettings());
        elements->ShowElement(ID(), true);
        elements->SetInteractionElementPosition(ID(), transform()->position());
    }
}

void PortableObjectInteractionFeedback::SetIsInteractionCompleted(bool completed) {
    _isInteractionCompleted = completed;
    if (auto* elements = Elements()) elements->SetInteractionCompleted(ID(), completed);
}

void PortableObjectInteractionFeedback::SetInteractionProgress(float progress) {
    _interactionProgress = progress;
    if (auto* elements = Elements()) elements->SetInteractionProgress(ID(), progress);
}

void PortableObjectInteractionFeedback::CustomUpdate(float deltaTime) {
    if (!_isInteract) return;
    if (auto* elements = Elements()) elements->SetInteractionElementPosition(ID(), transform()->position());
    if (_isInteractionCompleted) return;
    const InteractionSettings& settings = ActualSettings();
    // Letting go loses the progress made so far, so a hold has to be unbroken; auto-take counts
    // time without a touch.
    if (!_isTouchHold && !settings.IsAutoTake()) {
        _touchHoldTime = 0;
        SetInteractionProgress(0);
        return;
    }
    _touchHoldTime += deltaTime;
    float takeTime = settings.TakeObjectTime();
    // With a take time of 0.5, a hold of 0.2 shows 0.4; a take time of zero shows full instead of
    // dividing by zero.
    SetInteractionProgress(takeTime > 0 ? std::clamp(_touchHoldTime / takeTime, 0.0f, 1.0f) : 1.0f);
    // The timer is not reset here, so the request repeats on each update for as long as the offer
    // stays open, uncompleted and held.
    if (_touchHoldTime > takeTime) {
        if (ObjectsInteractionsHandler* registry = ObjectsInteractionsHandler::Instance()) {
            registry->TakeObject(ID(), true);
        }
    }
}

void PortableObjectInteractionFeedback::Drop() {
    float delay = ActualSettings().DelayBetweenInteractions();
    if (delay <= kNoDelay) {
        _isInteractionBlocked = false;
        return;
    }
    _isInteractionBlocked = true;
    engine::TweenId tag(static_cast<const engine::Object*>(this));
    // A second drop restarts the wait: with a delay of 1, drops at 0 and 0.6 unblock at 1.6, not
    // at 1.
    engine::Tweens::Kill(tag);
    engine::Ref<PortableObjectInteractionFeedback> self(this);
    engine::Sequence unblock = engine::Tweens::NewSequence();
    unblock.AppendInterval(delay).AppendCallback([self] {
        if (self) self->_isInteractionBlocked = false;
    });
    // The target must match the tag above, or neither the next Drop nor OnDestroy could find this
    // sequence to kill it.
    unblock.SetTarget(static_cast<const engine::Object*>(this));
}
