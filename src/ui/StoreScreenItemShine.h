#pragma once
// The shine behind a shop item: rays that turn continuously and a glow that pulses softly in scale,
// both on unscaled time, exactly while the component is enabled (a disable leaves them where they are).
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/json/Members.h"
#include "platform/routines/Coroutines.h"
#include "platform/ui/Image.h"

class StoreScreenItemShine : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Ref<engine::Image> _rays;
    engine::Ref<engine::Image> _bodyBackground;
    engine::Ref<engine::Image> _bodyForeground;
    float _bodyMinScale = 0.95f;
    float _bodyMaxScale = 1.05f;
    float _raysRotationSpeed = 30.0f;
    bool _raysOnTop = false;

    engine::Color RaysColor() const { return _rays ? _rays->color() : engine::Color(); }
    void SetRaysColor(engine::Color color) {
        if (_rays) _rays->SetColor(color);
    }
    engine::Color BodyBackgroundColor() const {
        return _bodyBackground ? _bodyBackground->color() : engine::Color();
    }
    void SetBodyBackgroundColor(engine::Color color) {
        if (_bodyBackground) _bodyBackground->SetColor(color);
    }
    engine::Color BodyForegroundColor() const {
        return _bodyForeground ? _bodyForeground->color() : engine::Color();
    }
    void SetBodyForegroundColor(engine::Color color) {
        if (_bodyForeground) _bodyForeground->SetColor(color);
    }
    engine::SpritePtr RaysSprite() const { return _rays ? _rays->sprite() : nullptr; }
    void SetRaysSprite(engine::SpritePtr sprite) {
        if (_rays) _rays->SetSprite(std::move(sprite));
    }
    float BodyMinScale() const { return _bodyMinScale; }
    void SetBodyMinScale(float value) { _bodyMinScale = value; }
    float BodyMaxScale() const { return _bodyMaxScale; }
    void SetBodyMaxScale(float value) { _bodyMaxScale = value; }
    float RaysRotationSpeed() const { return _raysRotationSpeed; }
    void SetRaysRotationSpeed(float value) { _raysRotationSpeed = value; }

    // The rays become the last (drawn in front) or the first (behind) child of their parent.
    void MoveRaysOnTop();
    void MoveRaysOnBack();

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(engine::json::Members<StoreScreenItemShine>& m);
    static std::vector<std::string> RequiredReferences();

private:
    static engine::Routine TurnRays(engine::Ref<StoreScreenItemShine> self);
    static engine::Routine PulseBody(engine::Ref<StoreScreenItemShine> self);

    engine::RoutineHandle _raysRoutine;
    engine::RoutineHandle _bodyRoutine;
};
