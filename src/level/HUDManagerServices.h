#pragma once
// What the level, its goals and its tutorials use of the HUD of the main scene. The HUD itself lives
// in the interface layer and derives from this class; the level code reaches it through Instance(),
// which reads null while no HUD exists (the HUD sets it when it is created, before the level session).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "foundation/ObjectColor.h"
#include "level/HintsHandlerServices.h"
#include "level/InteractionElementsHandlerServices.h"
#include "platform/Event.h"
#include "platform/OrderedMap.h"
#include "platform/Ref.h"

class HUDManagerServices {
public:
    // The HUD's parts, as flags of one mask; there is no value 1.
    enum class HUDElementType : std::int16_t {
        None = 0,
        PauseButton = 2,
        DayText = 4,
        TutorialText = 8,
        PerfectBase = 16,
        ProgressBase = 32,
        SettingsButton = 64,
        Hints = 128,
        InteractionElements = 256,
        SkipLevel = 512,
        IngameAll = 438,
        All = 1022,
    };

    // Which gauge of the progress display a goal drives.
    enum class ProgressType : std::int32_t {
        Water = 0,
        Number = 1,
        Items = 2,
        WiFi = 3,
        Fire = 4,
    };

    // One progress report of a goal; a new record per report, not kept by the HUD.
    class ProgressData {
    public:
        using ItemCounts = engine::OrderedMap<ObjectColor, int>;

        ProgressData() = default;

        ProgressType Type() const { return _type; }
        void SetType(ProgressType value) { _type = value; }
        // Water and fire: percent still to do, 0 to 100.
        int Percent() const { return _percent; }
        void SetPercent(int value) { _percent = value; }
        // Things done so far; a rise praises the player.
        int CurrentNumber() const { return _currentNumber; }
        void SetCurrentNumber(int value) { _currentNumber = value; }
        int TotalNumber() const { return _totalNumber; }
        void SetTotalNumber(int value) { _totalNumber = value; }
        // Per colour still in the goal, its count, in the order the goal added them; none for other gauges.
        const std::optional<ItemCounts>& Items() const { return _items; }
        void SetItems(std::optional<ItemCounts> value) { _items = std::move(value); }

    private:
        ProgressType _type = ProgressType::Water;
        int _percent = 0;
        int _currentNumber = 0;
        int _totalNumber = 0;
        std::optional<ItemCounts> _items;
    };

    // A HUD part that needs more than switching its object on and off.
    class IExtendedActivationSupport {
    public:
        virtual ~IExtendedActivationSupport() = default;
        virtual void SetActive(bool active) = 0;
        virtual void UpdateContent(HUDElementType activeElements) = 0;
    };

    virtual ~HUDManagerServices() = default;

    // The HUD, or null while none exists; no search.
    static HUDManagerServices* Instance() { return _instance.get(); }

    // Raised once per level start, when the day announcer has finished or at once when none shows.
    engine::Event<> LevelAnnouncerHiden;

    virtual void HideUI(HUDElementType elements) = 0;
    // At once, without the slide; nothing when already in that state.
    virtual void HideCounters() = 0;
    virtual void ShowCounters() = 0;
    // Real time: after `delay` covers the view and then calls back.
    virtual void ShowTransitShadow(std::function<void()> callback, float delay) = 0;
    virtual void HideTransitShadow(std::function<void()> callback) = 0;
    // Opens the pause screen only while the pause button is shown.
    virtual void ShowPauseIfAllowed() = 0;
    // An empty text hides the tutorial text. A negative delay hides it again after 2 s, 0 keeps it.
    virtual void SetTutorialText(const std::string& text, float autohideAfterDelay) = 0;
    void SetTutorialText(const std::string& text) { SetTutorialText(text, 0.0f); }
    // No record: nothing.
    virtual void UpdateProgeress(const std::optional<ProgressData>& progressData) = 0;
    virtual HintsHandlerServices* HintsHandler() = 0;
    virtual InteractionElementsHandlerServices* InteractionElementsHandler() = 0;

protected:
    // Called by the HUD when it is created; `hud` must be an engine component so the handle can
    // read null once it is destroyed.
    static void SetInstance(HUDManagerServices* hud) { _instance = hud; }

private:
    inline static engine::Ref<HUDManagerServices> _instance;
};

constexpr HUDManagerServices::HUDElementType operator|(HUDManagerServices::HUDElementType a,
                                                       HUDManagerServices::HUDElementType b) {
    return static_cast<HUDManagerServices::HUDElementType>(static_cast<std::int16_t>(a) |
                                                           static_cast<std::int16_t>(b));
}
constexpr HUDManagerServices::HUDElementType operator&(HUDManagerServices::HUDElementType a,
                                                       HUDManagerServices::HUDElementType b) {
    return static_cast<HUDManagerServices::HUDElementType>(static_cast<std::int16_t>(a) &
                                                           static_cast<std::int16_t>(b));
}
constexpr HUDManagerServices::HUDElementType operator~(HUDManagerServices::HUDElementType a) {
    return static_cast<HUDManagerServices::HUDElementType>(~static_cast<std::int16_t>(a));
}
constexpr HUDManagerServices::HUDElementType& operator|=(HUDManagerServices::HUDElementType& a,
                                                         HUDManagerServices::HUDElementType b) {
    return a = a | b;
}
constexpr HUDManagerServices::HUDElementType& operator&=(HUDManagerServices::HUDElementType& a,
                                                         HUDManagerServices::HUDElementType b) {
    return a = a & b;
}
