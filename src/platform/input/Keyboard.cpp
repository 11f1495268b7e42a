/*
 * Collects injected key changes and applies them in one batch at the input phase, so polls within
 * a frame see a settled state. The Inject calls only append to the pending list; BeginFrame turns
 * that list into the two sets that the Get calls look up.
 */
#include "platform/input/Keyboard.h"

#include <set>
#include <vector>

#include "platform/Engine.h"

namespace engine {
namespace {

struct KeyChange {
    KeyCode key;
    bool down;
    bool releaseNextFrame;
};

struct KeyboardState {
    KeyboardState() : input(Engine::Current().Phase(FramePhase::Input).Subscribe([this] { BeginFrame(); })) {}

    void BeginFrame() {
        wentDown.clear();
        // Moved out first because a press queues its own release into pending inside the loop;
        // that release waits for the next frame.
        auto changes = std::move(pending);
        pending.clear();
        for (const KeyChange& change : changes) {
            if (change.down) {
                // A down for a key already held raises no new GetKeyDown.
                if (held.insert(change.key).second) wentDown.insert(change.key);
                if (change.releaseNextFrame) pending.push_back({change.key, false, false});
            } else {
                held.erase(change.key);
            }
        }
    }

    std::vector<KeyChange> pending;
    std::set<KeyCode> held;
    std::set<KeyCode> wentDown;
    Subscription input;
};

KeyboardState& Keys() {
    return Engine::Current().Service<KeyboardState>();
}

}  // namespace

bool Keyboard::GetKeyDown(KeyCode key) {
    return Keys().wentDown.count(key) != 0;
}

bool Keyboard::GetKey(KeyCode key) {
    return Keys().held.count(key) != 0;
}

void Keyboard::InjectKeyDown(KeyCode key) {
    Keys().pending.push_back({key, true, false});
}

void Keyboard::InjectKeyUp(KeyCode key) {
    Keys().pending.push_back({key, false, false});
}

void Keyboard::InjectPress(KeyCode key) {
    Keys().pending.push_back({key, true, true});
}

}  // namespace engine
