/*
 * Starts one burst from Show: two tweens for each side emitter, one for its angle and one for its
 * start speed, then the main system, then a single particle from each side. The tweens run for the
 * main system's duration, so that system must be there, while a missing side emitter is just left
 * out.
 */
#include "level/Confetti.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/ValueTraits.h"
#include "platform/tween/Tween.h"

HOUSEDAYS_COMPONENT(Confetti);

namespace {

// Each tween reads and writes its emitter through a weak handle: an emitter that dies before the
// confetti is simply no longer moved.
void Swing(const Confetti& owner, const engine::Ref<engine::ParticleSystem>& emitter, float endAngle,
           float endSpeed, float duration) {
    if (!emitter) return;
    // With no time to swing in, the end values are set directly and no tween is made.
    if (duration <= 0) {
        engine::Vector3 rotation = emitter->shapeRotation();
        emitter->SetShapeRotation({rotation.x, rotation.y, endAngle});
        emitter->SetStartSpeed(endSpeed);
        return;
    }
    // Only z is tweened. The easing is quick at first and slow at the end: from 0 to 40 degrees
    // over 2 seconds, the angle is already about 28 after 1 second, as the sine of 45 degrees is
    // about 0.71.
    engine::Tweens::To<float>([emitter] { return emitter ? emitter->shapeRotation().z : 0.0f; },
                              [emitter](float angle) {
                                  if (!emitter) return;
                                  // The rotation is read afresh at each step, so that x and y keep
                                  // whatever they hold at that moment.
                                  engine::Vector3 rotation = emitter->shapeRotation();
                                  emitter->SetShapeRotation({rotation.x, rotation.y, angle});
                              },
                              endAngle, duration)
        .SetEase(engine::Ease::OutSine)
        .SetTarget(&owner);
    // The speed has a tween of its own without the sine easing, so angle and speed need not be
    // equally far along at a given moment, though both end together.
    engine::Tweens::To<float>([emitter] { return emitter ? emitter->startSpeed() : 0.0f; },
                              [emitter](float speed) {
                                  if (emitter) emitter->SetStartSpeed(speed);
                              },
                              endSpeed, duration)
        .SetTarget(&owner);
}

}  // namespace

void Confetti::Describe(engine::json::Members<Confetti>& m) {
    m.Field("_rootParticle", &Confetti::_rootParticle)
        .Field("_leftParticle", &Confetti::_leftParticle)
        .Field("_rightParticle", &Confetti::_rightParticle)
        .Field("_leftEndAngle", &Confetti::_leftEndAngle)
        .Field("_rightEndAngle", &Confetti::_rightEndAngle)
        .Field("_endVelocity", &Confetti::_endVelocity);
}

std::vector<std::string> Confetti::RequiredReferences() {
    return {"_rootParticle", "_leftParticle", "_rightParticle"};
}

void Confetti::Show() {
    if (!_rootParticle) {
        engine::Log::Error(name() + ": the confetti has no main particle system.");
        return;
    }
    // The swing is tagged with the confetti, so that it dies with it rather than running on into
    // emitters that a closing screen has destroyed.
    float duration = _rootParticle->duration();
    // The authored speed is a whole number, while the emitters and tweens work in floats.
    auto endSpeed = static_cast<float>(_endVelocity);
    Swing(*this, _leftParticle, _leftEndAngle, endSpeed, duration);
    Swing(*this, _rightParticle, _rightEndAngle, endSpeed, duration);
    _rootParticle->Play(true);
    // The side emitters are told to emit one particle each here, after their swing has been set
    // up; with a duration of zero or less, they already have their end angle and speed by then.
    if (_leftParticle) _leftParticle->Emit(1);
    if (_rightParticle) _rightParticle->Emit(1);
}
