#pragma once
// A prop that spills when it is tipped over (a vase): once it has stood for its delay since the level
// started or since it was last taken, tilting it further than its spill angle pours its water for a
// while. A one-time spill shows the emptied mesh and switches the container off for good; otherwise a
// container left tipped over spills again as soon as a spill ends.
#include "level/BaseWaterContainer.h"
#include "level/PaintVfx.h"
#include "level/PropsPortableObject.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"

class SimpleWaterContainer : public BaseWaterContainer {
public:
    SimpleWaterContainer() = default;
    // A copy (from a template) has the authored fields; it has stood for no time and is not spilling.
    SimpleWaterContainer(const SimpleWaterContainer& other)
        : BaseWaterContainer(other),
          _water(other._water),
          _meshFilter(other._meshFilter),
          _emptyMesh(other._emptyMesh),
          _spillTime(other._spillTime),
          _spillAngle(other._spillAngle),
          _spillOnce(other._spillOnce),
          _delay(other._delay) {}

    // Set in the scene. The mesh filter and the emptied mesh are optional.
    engine::Ref<PaintVfx> _water;
    engine::Ref<engine::MeshFilter> _meshFilter;
    engine::MeshPtr _emptyMesh;
    // Seconds of game time a spill pours.
    float _spillTime = 2;
    // Degrees between the container's up and the world's up beyond which it spills.
    float _spillAngle = 45;
    bool _spillOnce = true;
    // Seconds it must stand after the start or a take before a tilt counts.
    float _delay = 1;

    bool IsSpilling() const { return _onDroppedCoroutine.IsRunning(); }
    bool IsPouring() const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void Describe(engine::json::Members<SimpleWaterContainer>& m);
    static std::vector<std::string> RequiredReferences() { return {"_water"}; }

private:
    void SetWater(bool on);
    static engine::Routine Spill(engine::Ref<SimpleWaterContainer> self);

    // The carryable prop on the same object, if any: taking it restarts the delay.
    engine::Ref<PropsPortableObject> _propsPortableObject;
    engine::RoutineHandle _onDroppedCoroutine;
    float _lifetime = 0;
    engine::Subscription _taken;
};
