#pragma once
// The outro kind of scripted scene: a pause of 2.5 seconds, the hero back to his normal pose, then the
// lines: the story step's, or the member's own. A member may add what it does first, before the pause.
#include <vector>

#include "foundation/MetaDialogMessage.h"
#include "home/ScenarioBehaviour.h"
#include "platform/Ref.h"

class OutroScenario : public ScenarioBehaviour {
public:
    static constexpr float PauseSeconds = 2.5f;

    // Without lines of its own the scene speaks the step's.
    explicit OutroScenario(std::vector<MetaDialogMessage> lines = {}) : _lines(std::move(lines)) {}

    engine::Routine Run() override;

protected:
    virtual void BeginScene() {}

private:
    static engine::Routine Play(engine::Ref<OutroScenario> self);

    std::vector<MetaDialogMessage> _lines;
};
