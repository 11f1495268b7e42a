#pragma once
// A text that pops up for an event of the day, stays two seconds and vanishes, then calls back.
// Game time.
#include <functional>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/Text.h"

class EventAnnouncer : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Ref<engine::Text> _text;

    // A show while one runs starts again, and only the latest callback comes.
    void Show(std::function<void()> callback);
    // Switches the text off at scale 0.
    void Hide();

    void Awake() override;

    static void Describe(engine::json::Members<EventAnnouncer>& m);
};
