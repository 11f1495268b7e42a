#pragma once
// The shared half of the tutorial shades: a full-screen image whose material darkens everything but
// a circular hole. Show places the hole over a world point as the given camera sees it; Hide turns
// the shade off. Each derived highlighter (T is the class itself) is alone in its scene and is
// reached through Instance().
//
// The shade material takes "_Position" (x, y: the hole centre as a screen point divided by the screen
// width on both axes, so the hole stays round whatever the aspect) and "_Size" (the hole size as the
// caller gives it). Each highlighter draws with its own copy of the authored material.
#include <memory>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/json/Members.h"
#include "platform/render/Shader.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"

template <class T>
class BaseTutorialHighlighter : public engine::Behaviour {
public:
    // Set in the scene: the full-screen shade.
    engine::Ref<engine::Image> _image;

    // The cached instance while it lives, else the first one found in the loaded scenes.
    static T* Instance() { return engine::CachedInstance(_instance); }

    // A null camera means an overlay canvas, where world units are screen pixels.
    void Show(const engine::Camera* camera, engine::Vector3 position, float size, bool isShadeVisible) {
        engine::Image* image = _image.get();
        if (!image) return;
        engine::Vector3 screenPoint = camera ? camera->WorldToScreenPoint(position) : position;
        auto width = static_cast<float>(engine::Screen::width());
        image->SetEnabled(true);
        if (const auto& material = image->material()) {
            static const int positionId = engine::Shader::PropertyToID("_Position");
            static const int sizeId = engine::Shader::PropertyToID("_Size");
            material->SetVector(positionId, {screenPoint.x / width, screenPoint.y / width, 0, 0});
            material->SetFloat(sizeId, size);
        }
        engine::Color color = image->color();
        color.a = isShadeVisible ? _imageAlpha : 0.0f;
        image->SetColor(color);
    }

    virtual void Hide() {
        if (_image) _image->SetEnabled(false);
    }

    // A copy of the material, so that moving the hole never touches the shared asset. At rest the
    // shade is off: a full-screen image would otherwise darken the screen and take its touches.
    void Awake() override {
        engine::Image* image = _image.get();
        if (!image) return;
        if (const auto& material = image->material())
            image->SetMaterial(std::make_shared<engine::Material>(*material));
        _imageAlpha = image->color().a;
        image->SetEnabled(false);
    }

    static void Describe(engine::json::Members<BaseTutorialHighlighter>& m) {
        m.Field("_image", &BaseTutorialHighlighter::_image);
    }
    // A shade whose material has no hole parameters would darken the whole screen, the spot included.
    static void CheckPlacement(const BaseTutorialHighlighter& highlighter,
                               engine::ContentCheckReport& report) {
        const engine::Image* image = highlighter._image.get();
        if (!image) return;
        const engine::MaterialPtr& material = image->material();
        if (!material || !material->HasProperty("_Position") || !material->HasProperty("_Size"))
            report.Error("_image", "the shade's material must hold \"_Position\" and \"_Size\"");
    }

private:
    inline static engine::Ref<T> _instance;
    float _imageAlpha = 1;
};
