#pragma once
// The spinner shown while the game waits (for an advertisement to be ready, ...): while enabled it
// turns its icon by -30 degrees every 0.1 s of unscaled time, a full turn in 1.2 s.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Transform.h"
#include "platform/json/Members.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

class LoadingIcon : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Ref<engine::Image> _loadingIcon;

    // Whether the icon's object is active; setting it starts or stops the spinner.
    bool Visible() const { return gameObject()->activeSelf(); }
    void SetVisible(bool value) { gameObject()->SetActive(value); }

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(engine::json::Members<LoadingIcon>& m);
    static std::vector<std::string> RequiredReferences();

private:
    engine::Tween _loadingTween;
};
