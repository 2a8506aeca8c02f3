/*
 * Splits an http or https address into host and port, and gives nothing for other text. Plain
 * checks for scheme and blanks come first, then libcurl's URL parser judges the rest.
 */
#include "platform/net/WebAddress.h"

#include <algorithm>
#include <curl/curl.h>
#include <memory>

namespace Platform {
namespace {

// Ignores case. The length test keeps the comparison inside the view.
bool HasScheme(std::string_view address, std::string_view scheme) {
    return address.size() > scheme.size() && curl_strnequal(address.data(), scheme.data(), scheme.size());
}

// Unsigned, so that UTF-8 bytes above 127 do not turn negative and count as control characters.
bool IsBlankOrControl(unsigned char letter) {
    return letter <= ' ' || letter == '\x7f';
}

std::string PartOf(CURLU* url, CURLUPart which) {
    char* text = nullptr;
    if (curl_url_get(url, which, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) return {};
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
    return text;
}

} // namespace

std::optional<WebOrigin> OriginOf(std::string_view address) {
    if (!HasScheme(address, "http://") && !HasScheme(address, "https://")) return std::nullopt;
    if (std::ranges::any_of(address, IsBlankOrControl)) return std::nullopt;

    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    if (curl_url_set(url.get(), CURLUPART_URL, std::string(address).c_str(), 0) != CURLUE_OK) return std::nullopt;
    // An http address without a port gets "80" and so equals one that spells it out.
    return WebOrigin{PartOf(url.get(), CURLUPART_HOST), PartOf(url.get(), CURLUPART_PORT)};
}

} // namespace Platform
