#include "platform/SystemLanguage.h"

#include "platform/Time.h"

namespace engine {
namespace {
// The device's language outlives engines: it belongs to the process, as on a phone.
SystemLanguage deviceLanguage = SystemLanguage::English;
}  // namespace

SystemLanguage Application::systemLanguage() {
    return deviceLanguage;
}

void Application::SetSystemLanguage(SystemLanguage language) {
    deviceLanguage = language;
}

}  // namespace engine
