#pragma once
// The base of a level's hint timer. Once the level has been announced it asks every frame whether the
// player needs a hint; while one is wanted, the HUD's hint bubble shows the hint on a fixed loop: hidden
// for the help delay, shown for the hint's lifetime, and again, in game time.
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/json/Members.h"

class QuestHelper : public engine::Behaviour {
public:
    // Set in the scene.
    std::string _hintText;
    float _helpDelay = 4.0f;
    float _hintLifetime = 8.0f;

    bool IsHintActive() const { return _isHintActive; }
    // Starts or stops the hint loop; setting the value it has changes nothing.
    void SetIsHintActive(bool value);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void Describe(engine::json::Members<QuestHelper>& m);

protected:
    // Decides whether a hint is wanted; called every frame once the level is announced.
    virtual void UpdateHintState() {}

private:
    bool _isLevelLoaded = false;
    bool _isHintActive = false;
    engine::Subscription _levelLoaded;
};
