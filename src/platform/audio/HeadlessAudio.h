#pragma once
// The headless audio back end: it plays silence and records every sound that starts, with when it
// starts and how loud it would be, so tests can hear what the game played.
#include <string>
#include <vector>

namespace engine {

class HeadlessAudio {
public:
    enum class StartKind { Play, Delayed, OneShot };

    struct Start {
        std::string clip;
        // The name of the source's game object.
        std::string source;
        StartKind kind;
        // Unscaled time at which the sound begins (later than asked for a delayed play).
        float startTime;
        float gameTime;
        int frame;
        bool loop;
        // The source's volume and its mixer group's level when asked; silence is AudioMixer::kSilenceDb.
        float levelDb;
    };

    static void Record(Start start);
    // The current engine's starts, oldest first.
    static const std::vector<Start>& Starts();
    static int CountOf(const std::string& clip);
    static void Clear();
};

}  // namespace engine
