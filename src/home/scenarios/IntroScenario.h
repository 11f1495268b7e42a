#pragma once
// The intro kind of scripted scene: the hero (camera following) and the girl walk to their target
// marks together, turn to the marks' rotations, and after half a second the story step's lines are
// spoken. Skipped, the camera frames the hero's mark and both stand on their marks at once. A member
// says where its marks are and may add what it does first (before the walks, or before the placing)
// and last (after the lines, or after the placing).
#include "home/ISkippable.h"
#include "home/ScenarioBehaviour.h"
#include "platform/Ref.h"

namespace engine {
class Transform;
}

class IntroScenario : public ScenarioBehaviour, public ISkippable {
public:
    // The pause between the turns and the lines.
    static constexpr float PauseSeconds = 0.5f;

    engine::Routine Run() override;
    void Skip() override;

protected:
    virtual engine::Transform* HeroTargetPoint() const = 0;
    virtual engine::Transform* GirlTargetPoint() const = 0;
    virtual void BeginScene() {}
    virtual void EndScene() {}

private:
    static engine::Routine Play(engine::Ref<IntroScenario> self);
};
