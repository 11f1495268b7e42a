#pragma once
// The rope the game places: a RopeBase that can be held at a length by one of its ends and can pull,
// like an elastic band, on what it bends around.
//
// Anchored (`AnchoringMode` other than None), once the rope is at or beyond its initial length it is
// cut back to that length at its free end (the back end when anchored by the front end, and the
// other way round), and the free end's body loses the part of its velocity that would pull the rope
// longer. With a non-zero `_elasticModulus`, each bend gets an impulse of the modulus times the sum
// of the unit vectors towards its two neighbours, through the bent-around object's IRopeInteraction
// when it has one, else on its body. A piece too short to have a direction adds nothing to it.
#include "platform/rope/AnchoringMode.h"
#include "platform/rope/MeshConfigurator.h"
#include "platform/rope/RopeBase.h"

namespace Lashline {

class Rope : public RopeBase {
public:
    Lashline::AnchoringMode _anchoringMode = Lashline::AnchoringMode::None;
    float _elasticModulus = 0;
    MeshConfigurator _meshConfigurator;

    Lashline::AnchoringMode AnchoringMode() const { return _anchoringMode; }
    // Anchoring anew also makes the current length the initial length; the same mode again does nothing.
    void SetAnchoringMode(Lashline::AnchoringMode mode);
    // The current length becomes the initial length.
    void ResetInitialLenght() { _initialLength = GetRopeLength(); }
    float InitialLength() const { return _initialLength; }

    void Start() override;
    void FixedUpdate() override;

    static void Describe(engine::json::Members<Rope>& m);

private:
    void Anchor();
    void PullBends();

    float _initialLength = 0;
};

}  // namespace Lashline
