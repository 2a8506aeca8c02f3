#include "platform/net/JsonFields.h"

namespace Platform {

Json ParseUntrustedJson(std::string_view text) {
    // Copying and printing a document recurse, so depth has to be bounded while it is read.
    constexpr int MaxDepth = 32;
    const auto limitDepth = [](int depth, auto, auto&) {
        if (depth > MaxDepth) throw JsonMismatch("nested too deeply");
        return true;
    };
    auto json = Json::parse(text, limitDepth, /*allow_exceptions=*/false);
    if (json.is_discarded()) throw JsonMismatch("not JSON");
    return json;
}

std::string ToJsonText(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace Platform
