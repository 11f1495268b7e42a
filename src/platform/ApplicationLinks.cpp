/*
 * Supplies the build's application identifier and keeps a record of requested URLs. OpenURL only
 * logs the address and appends it to the engine's clock, where openedURLs finds it again.
 */
#include <string>

#include "platform/EngineInternal.h"
#include "platform/Log.h"
#include "platform/Time.h"

#ifndef HOUSEDAYS_APP_ID
#error "HOUSEDAYS_APP_ID names the application; the build sets it"
#endif

namespace engine {

const std::string& Application::identifier() {
    static const std::string id = HOUSEDAYS_APP_ID;
    return id;
}

void Application::OpenURL(std::string_view url) {
    Log::Info("Application: open " + std::string(url));
    EngineInternal().clock().openedURLs.emplace_back(url);
}

const std::vector<std::string>& Application::openedURLs() {
    // This is the list itself, in request order with duplicates kept, so a later OpenURL can
    // invalidate iterators into it.
    return EngineInternal().clock().openedURLs;
}

}  // namespace engine
