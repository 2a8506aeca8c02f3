/*
 * Describes the machine from uname and the locale variables, and checks web addresses before
 * OpenUrl passes them on by signal.
 */
#include "platform/core/Application.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cstdlib>

namespace Platform {

namespace {

/// Such as "ko_KR.UTF-8"; empty when none is set.
std::string_view LocaleName() {
    // The first variable with any text wins, so LC_ALL overrides the others; an empty one counts
    // as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return {};
}

} // namespace

DeviceInfo DeviceInfo::OfThisMachine() {
    DeviceInfo device;
    if (utsname system{}; uname(&system) == 0) {
        device.model = std::string(system.sysname) + ' ' + system.machine;
        device.osVersion = system.release;
    }
    const std::string_view locale = LocaleName();
    // "ko_KR.UTF-8" gives "ko" and "KR"; "C" does not fit the pattern and leaves the defaults.
    if (locale.size() >= 5 && locale[2] == '_') {
        device.language = locale.substr(0, 2);
        device.region = locale.substr(3, 2);
    }
    return device;
}

bool Application::OpenUrl(const std::string& url) const {
    if (!IsWebUrl(url)) return false;
    UrlRequested.Emit(url);
    return true;
}

bool IsWebUrl(std::string_view url) {
    // Taking the bytes as unsigned keeps those above 0x7F, as in UTF-8, from turning negative and
    // passing for control characters.
    if (std::ranges::any_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7F; })) return false;
    for (const std::string_view scheme : {"http://", "https://"}) {
        // Demanding more than the bare scheme ensures that the character read below exists.
        const bool matches = url.size() > scheme.size() &&
                             std::ranges::equal(url.substr(0, scheme.size()), scheme, {},
                                                [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (matches) return url[scheme.size()] != '/';
    }
    return false;
}

} // namespace Platform
