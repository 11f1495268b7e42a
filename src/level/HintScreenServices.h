#pragma once
// How level play opens the hint screen, a modal picture that explains the level, which belongs to the
// interface above it. The interface installs an opener when the game starts; Instance() reads null
// until it does (tests install their own).
#include <cstdint>
#include <functional>
#include <memory>

class HintScreenServices {
public:
    // Which hint the level asks for; read as HintScreen::HintType.
    enum class HintType : std::int32_t { None = 0, Wire = 1 };

    // Read as HintScreen::Parameters.
    struct Parameters {
        HintType Type = HintType::None;
    };

    virtual ~HintScreenServices() = default;

    static HintScreenServices* Instance() { return _instance.get(); }
    static void SetInstance(std::shared_ptr<HintScreenServices> opener) { _instance = std::move(opener); }

    // Opens the screen without a transit shadow; `closed`, when given, runs once it has closed.
    virtual void Show(Parameters parameters, std::function<void()> closed) = 0;

private:
    inline static std::shared_ptr<HintScreenServices> _instance;
};
