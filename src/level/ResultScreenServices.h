#pragma once
// How the level session opens the result screen of a won level, which belongs to the screens above it,
// and what the screen answers. The screens install an opener when the game starts; Instance() reads
// null until they do (tests install their own).
#include <functional>
#include <memory>

#include "platform/Event.h"

class ResultScreenServices {
public:
    // What the screen shows and pays.
    class Parameters {
    public:
        bool IsWin() const { return _isWin; }
        void SetIsWin(bool value) { _isWin = value; }
        // The money of the level.
        int EarnMoney() const { return _earnMoney; }
        void SetEarnMoney(int value) { _earnMoney = value; }
        // The level number.
        int Level() const { return _level; }
        void SetLevel(int value) { _level = value; }
        // Offer the rate-the-app screen when closing.
        bool ShowRateApp() const { return _showRateApp; }
        void SetShowRateApp(bool value) { _showRateApp = value; }

    private:
        bool _isWin = false;
        int _earnMoney = 0;
        int _level = 0;
        bool _showRateApp = false;
    };

    // The player's choice; a close without an answer goes on to the next level.
    class Result {
    public:
        bool IsGoingHome() const { return _isGoingHome; }
        void SetIsGoingHome(bool value) { _isGoingHome = value; }

    private:
        bool _isGoingHome = false;
    };

    virtual ~ResultScreenServices() = default;

    // Raised after the screen has handed out every chest reward (which may change the worn hat or
    // suit in the saved progress), just before it closes.
    inline static engine::Event<> GiftRewardWasTaken;

    static ResultScreenServices* Instance() { return _instance.get(); }
    static void SetInstance(std::shared_ptr<ResultScreenServices> opener) { _instance = std::move(opener); }

    // Opens the screen without a transit shadow; `closed` gets the answer once it has closed.
    virtual void Show(Parameters parameters, std::function<void(Result)> closed) = 0;

private:
    inline static std::shared_ptr<ResultScreenServices> _instance;
};
