#pragma once
// The two-sided confetti burst of the result screen, the home screen and the room unlocks: the main
// system plays while the two side emitters swing and speed towards their end values over its duration.
// The swing belongs to the confetti and stops with it (a screen closing mid-burst takes it along).
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/render/ParticleSystem.h"

class Confetti : public engine::Behaviour {
public:
    // Set by the scene. The main system, whose duration times the burst, and the side emitters.
    engine::Ref<engine::ParticleSystem> _rootParticle;
    engine::Ref<engine::ParticleSystem> _leftParticle;
    engine::Ref<engine::ParticleSystem> _rightParticle;
    // Degrees: where each emitter's shape ends up turned about z.
    float _leftEndAngle = 0;
    float _rightEndAngle = 0;
    // The start speed both side emitters end at.
    int _endVelocity = 0;

    // One burst. The emitters are not reset first: a second burst starts from where the first left them.
    void Show();

    static void Describe(engine::json::Members<Confetti>& m);
    static std::vector<std::string> RequiredReferences();
};
