#pragma once
// The open screens in the order they were enabled. Each new screen goes on top: the highest open
// order plus one, drawn 1000 units nearer the interface camera than the one below (the first at
// 9000), and onto the back-button stack. Orders are never compacted. From order 10 on the distance
// would reach the camera or pass behind it, so it stays at uiPlaneNearest; the order still decides
// which screen is drawn and touched on top.
#include <vector>

#include "platform/Ref.h"
#include "ui/IScreen.h"

class UIScreenLayout {
public:
    static constexpr float uiPlaneStart = 10000.0f;
    static constexpr float uiPlaneDistance = 1000.0f;
    static constexpr float uiPlaneNearest = 100.0f;

    static void AddScreen(IScreen* screen);
    static void RemoveScreen(IScreen* screen);
    // 0 when no screen is open.
    static int GetMaxOrder();

    // The first open screen that is a T, else null.
    template <class T>
    static T* FindScreen() {
        for (IScreen* screen : Screens()) {
            if (auto* found = dynamic_cast<T*>(screen)) return found;
        }
        return nullptr;
    }

    // The open screens, oldest first.
    static std::vector<IScreen*> Screens();

private:
    // Screens are components; a destroyed one reads null and is dropped.
    static std::vector<engine::Ref<IScreen>> _screenList;
};
