#pragma once
// What a level goal's hint loop uses of the HUD's hint bubble.
#include <string>

class HintsHandlerServices {
public:
    virtual ~HintsHandlerServices() = default;

    virtual void ShowHint(const std::string& text, bool animated) = 0;
    virtual void HideHint(bool animated) = 0;
};
