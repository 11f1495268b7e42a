// housedays: runs the game on the engine's frame loop, in a window where there is a display.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameContentCheck.h"
#include "foundation/GameSettings.h"
#include "platform/ContentFolder.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/content/ContentLibrary.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/render/Rendering.h"
#include "platform/sdk/SdkStandIn.h"
#include "platform/sdk/ZeloKitApp.h"
#include "platform/sdk/ZeloKitGameConfig.h"
#include "platform/storage/DataFolder.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Screen.h"
#include "platform/window/GameWindow.h"

namespace {

std::atomic<bool> interrupted{false};

void OnSignal(int) {
    interrupted = true;
}

constexpr float kFrameSeconds = 1.0f / 60.0f;

}  // namespace

int main(int argc, char** argv) {
    auto parsed = ParseCommandLine(argc, argv);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "housedays: %s\n%s", parsed.error.c_str(), CommandLineHelp().c_str());
        return 2;
    }
    const CommandLine& options = parsed.options;
    if (options.help) {
        std::fputs(CommandLineHelp().c_str(), stdout);
        return 0;
    }

    engine::Log::SetMinimumLevel(options.logLevel);
    if (!options.dataDir.empty()) engine::DataFolder::Set(options.dataDir);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    engine::Engine game;
    // A run of a set length, or one that plays a script, is a replay: its real time follows the frames
    // (the engine's own clock), so that the same flags give the same frames. Any other open-ended run
    // keeps to the wall clock.
    bool paced = !options.frames && !options.seconds;
    bool wallClock = paced && options.inputScript.empty();
    // A replay sums the floor's paint on the main thread, so coverage arrives on the same frames.
    engine::Task::SetRunOnCaller(!wallClock);
    if (wallClock) {
        auto started = std::chrono::steady_clock::now();
        game.SetRealClock([started] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        });
    }
    engine::Random::InitState(options.seed);

    std::string content = options.contentDir.empty() ? HOUSEDAYS_CONTENT_DIR : options.contentDir;
    if (!engine::ContentLibrary::Mount(content)) return 1;
    engine::ContentFolder::SetRoot(content);
    // A level scene an override names that is not authored leaves the player home when it is asked for.
    engine::ZeloKitGameConfig::SetGameSettingsApplier(
        [](const std::string& text) { GameSettings::Instance().ApplyRemoteOverride(text); });
    if (options.checkContent) {
        GameContentReport report = CheckGameContent();
        for (const auto& error : report.errors) std::fprintf(stderr, "%s\n", error.ToString().c_str());
        std::printf("content check: %zu problem(s) in %s\n", report.errors.size(), content.c_str());
        return report.errors.empty() ? 0 : 1;
    }
    // The SDK starts before any scene and gets ready a few frames later; the splash waits for it.
    if (!options.remoteConfig.empty()) engine::SdkStandIn::SetRemoteConfigFile(options.remoteConfig);
    engine::ZeloKitApp::init(content);
    // The window comes first: when `--window` cannot have one, nothing of the player's progress is read.
    std::unique_ptr<engine::GameWindow> window;
    if (options.display != DisplayMode::Headless) {
        std::string missing;
        window = engine::GameWindow::Open(options.windowWidth, options.windowHeight,
                                          !options.screenshot.empty(), missing);
        if (!window && options.display == DisplayMode::Window) {
            std::fprintf(stderr, "housedays: %s, so no window can be opened\n", missing.c_str());
            return 2;
        }
        if (!window) std::fprintf(stderr, "housedays: %s; running headless\n", missing.c_str());
    }
    if (window) {
        engine::Rendering::SetBackend(window->backend());
        window->backend()->SetCapture(!options.screenshot.empty());
    }
    // The screen is known once the window is open; a wrong line stops the run before the game starts.
    std::unique_ptr<engine::InputScriptPlayer> script;
    if (!options.inputScript.empty()) {
        engine::InputScript::Error error;
        auto parsed = engine::InputScript::Load(
            options.inputScript,
            {engine::Screen::width(), engine::Screen::height(), engine::SceneManager::CanLoad}, error);
        if (!parsed) {
            std::fprintf(stderr, "%s\n", error.Describe(options.inputScript).c_str());
            return 2;
        }
        script = std::make_unique<engine::InputScriptPlayer>(std::move(*parsed));
    }
    // A main scene that cannot be built would run an empty game that neither reads nor saves progress.
    std::vector<engine::ContentError> mainErrors;
    bool mainLoaded = engine::ContentLibrary::LoadScene("Main", mainErrors);
    for (const auto& error : mainErrors) {
        std::fprintf(stderr, "%s%s\n", error.warning ? "warning: " : "", error.ToString().c_str());
    }
    if (!mainLoaded) {
        std::fprintf(stderr, "housedays: the main scene cannot be loaded\n");
        return 1;
    }
    engine::Log::Info(window ? "House Days started in a window" : "House Days started (headless)");

    // With a limit the loop runs as fast as it can; without one it keeps to real time until stopped.
    auto nextFrame = std::chrono::steady_clock::now();
    int frames = 0;
    // In a window that waits for the display's refresh, a run on the wall clock ticks by the time each
    // frame really took (at most 0.1 s, so a stall does not jump the game), and the display sets the pace.
    bool followsDisplay = wallClock && window && window->SyncsToDisplay();
    auto lastFrame = std::chrono::steady_clock::now();
    while (!interrupted && !engine::Application::isQuitRequested()) {
        if (options.frames && frames >= *options.frames) break;
        if (options.seconds && engine::Time::timeAsDouble() + kFrameSeconds * 0.5 > *options.seconds) break;
        // Closing the window is an orderly quit, like the end of a timed run.
        if (window && !window->PumpEvents()) break;
        float seconds = kFrameSeconds;
        if (followsDisplay) {
            auto now = std::chrono::steady_clock::now();
            seconds = std::clamp(std::chrono::duration<float>(now - lastFrame).count(), 0.0f, 0.1f);
            lastFrame = now;
        }
        game.Tick(seconds);
        if (window) window->Present();
        ++frames;
        if (paced && !followsDisplay) {
            nextFrame += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<float>(kFrameSeconds));
            std::this_thread::sleep_until(nextFrame);
        }
    }
    game.Quit();
    engine::Log::Info("House Days stopped after " + std::to_string(frames) + " frames");
    int status = 0;
    if (!options.screenshot.empty()) {
        if (!window) {
            engine::Log::Error("Screenshot: headless, no frame was drawn for " + options.screenshot);
            status = 1;
        } else if (!window->WriteScreenshot(options.screenshot)) {
            status = 1;
        }
    }
    // However the run ended, it did not play what the script says.
    if (script && !script->Finished()) {
        std::string why = script->TimedOut() ? "the script waited at this line longer than its timeout: " +
                                                   script->TimeoutReason()
                                             : "the run ended while the script waited at this line";
        std::fprintf(stderr, "%s:%d: %s\n", options.inputScript.c_str(), script->WaitingLine(), why.c_str());
        status = 3;
    }
    return status;
}
