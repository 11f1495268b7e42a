/*
 * Builds each fade as a tween sequence that drives "_Fade" on the image's material. Awake has to
 * run first, since it gives the image a material of its own; Show leaves the image on at full
 * cover, and Hide is what switches it off again. Where no fade tween can be made, an interval of
 * the same length stands in, so the callbacks keep their time.
 */
#include "ui/UIShadow.h"

#include <memory>

#include "foundation/TweenPresets.h"
#include "platform/Log.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/render/Shader.h"

HOUSEDAYS_COMPONENT(UIShadow);

using namespace engine;

int UIShadow::Fade() {
    // Looked up once, then shared by every shadow.
    static const int id = Shader::PropertyToID("_Fade");
    return id;
}

void UIShadow::Awake() {
    if (!_shadow) {
        Log::Error("UIShadow " + gameObject()->name() + " has no shadow image.");
        return;
    }
    // At rest the shadow is off, as after a hide: a clear full-screen image would still take every touch.
    _shadow->SetEnabled(false);
    if (!_shadow->material()) {
        Log::Warning("The transit shadow's image has no material; it gets a plain one with \"_Fade\".");
        auto material = std::make_shared<Material>("Shadow");
        material->DeclareFloat("_Fade", 0);
        _shadow->SetMaterial(std::move(material));
        return;
    }
    _shadow->SetMaterial(std::make_shared<Material>(*_shadow->material()));
}

void UIShadow::SetFade(float value) {
    if (_shadow && _shadow->material()) _shadow->material()->SetFloat(Fade(), value);
}

Tween UIShadow::FadeTo(float value, float duration) {
    return TweenPresets::DOFloat(_shadow ? _shadow->material() : nullptr, value, Fade(), duration);
}

void UIShadow::Show(std::function<void()> callback, float delay) {
    // The callback below holds its own reference and tests it, as the image may be gone by the
    // time it runs.
    Ref<Image> image = _shadow;
    Sequence show = Tweens::NewSequence();
    show.AppendInterval(delay);
    show.AppendCallback([this, image] {
        // Cleared before the image is switched on, so the cover left by an earlier fade does not
        // flash up.
        SetFade(0);
        if (image) image->SetEnabled(true);
    });
    // With a delay of 1 s the callback comes at 1 + 0.5 + 0.2 = 1.7 s, with or without a tween.
    if (Tween fade = FadeTo(1, 0.5f)) {
        show.Append(fade.SetEase(Ease::OutSine));
    } else {
        show.AppendInterval(0.5f);
    }
    show.AppendInterval(0.2f);
    show.AppendCallback([callback] {
        if (callback) callback();
    });
    // Nothing of a shadow that is gone runs.
    show.SetTarget(this).SetUpdate(true);
}

void UIShadow::Hide(std::function<void()> callback) {
    // Written in the call itself, not in the sequence, so the cover does not wait for a tween
    // update.
    SetFade(1);
    if (_shadow) _shadow->SetEnabled(true);
    Ref<Image> image = _shadow;
    Sequence hide = Tweens::NewSequence();
    if (Tween fade = FadeTo(0, 0.55f)) {
        hide.Append(fade.SetEase(Ease::InSine));
    } else {
        hide.AppendInterval(0.55f);
    }
    hide.AppendInterval(0.2f);
    hide.AppendCallback([image, callback] {
        if (image) image->SetEnabled(false);
        if (callback) callback();
    });
    hide.SetTarget(this).SetUpdate(true);
}

void UIShadow::Describe(engine::json::Members<UIShadow>& m) {
    m.Field("_shadow", &UIShadow::_shadow);
}

std::vector<std::string> UIShadow::RequiredReferences() {
    return {"_shadow"};
}
