/*
 * Turns a Json value into one-line text, replacing invalid UTF-8 instead of throwing.
 */
#include "platform/json/Json.h"

namespace engine::json {

std::string Dump(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine::json
