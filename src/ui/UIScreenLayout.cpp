/*
 * Keeps one static list of open screens in step with the back-button stack; each read of the list
 * first drops the screens that were destroyed without being removed.
 */
#include "ui/UIScreenLayout.h"

#include <algorithm>

#include "platform/Log.h"
#include "services/BackButtonStack.h"

std::vector<engine::Ref<IScreen>> UIScreenLayout::_screenList;

void UIScreenLayout::AddScreen(IScreen* screen) {
    if (!screen) return;
    screen->SetOrder(GetMaxOrder() + 1);
    // Order 9 lies at 10000 - 9000 = 1000; order 10 would give 0 and is held at 100.
    screen->SetPlaneDistance(
        std::max(uiPlaneStart - uiPlaneDistance * static_cast<float>(screen->Order()), uiPlaneNearest));
    _screenList.emplace_back(screen);
    BackButtonStack::Instance().Add(screen);
}

void UIScreenLayout::RemoveScreen(IScreen* screen) {
    if (!screen) return;
    std::erase_if(_screenList,
                  [screen](const engine::Ref<IScreen>& open) { return !open || open.get() == screen; });
    BackButtonStack::Instance().Remove(screen);
}

int UIScreenLayout::GetMaxOrder() {
    int highest = 0;
    for (IScreen* screen : Screens()) highest = std::max(highest, screen->Order());
    return highest;
}

std::vector<IScreen*> UIScreenLayout::Screens() {
    std::erase_if(_screenList, [](const engine::Ref<IScreen>& open) { return !open; });
    // A separate vector, so a caller may add or remove screens while it loops over the result.
    std::vector<IScreen*> screens;
    for (const auto& open : _screenList) screens.push_back(open.get());
    return screens;
}
