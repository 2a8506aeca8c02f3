/*
 * Builds the help desk's links by adding a path to the base address from the application's
 * settings. An empty base gives an empty link, as does a FAQ request in a language other than
 * English or Korean. The contact form instead uses the skarvelEG desk for languages other than
 * Korean.
 */
#include "lobby/settings/HelpDesk.h"

#include "foundation/Prelude.h"
#include "foundation/prefs/TessaroPref.h"
#include "platform/core/Application.h"
#include "platform/core/Format.h"
#include "server/DeviceIdentity.h"

#include <fmt/core.h>

namespace Tessaro::HelpDesk {
namespace {

/// The help desk's number for this kind of device.
constexpr int PlatformCode = 12;

// Works on bytes, so one UTF-8 character can become several escapes: é is C3 A9 and turns into
// %C3%A9.
std::string PercentEncoded(std::string_view value) {
    constexpr std::string_view Unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char byte : value) {
        const bool isPlain = Unreserved.find(byte) != std::string_view::npos;
        // The cast keeps bytes above 7F from being formatted as negative numbers where char is
        // signed.
        encoded += isPlain ? std::string(1, byte) : fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return encoded;
}

std::string PageAt(const std::string& path) {
    const std::string& base = Use<Application>().Settings.helpDeskLink;
    return base.empty() ? "" : base + path;
}

} // namespace

std::string FaqUrl() {
    switch (TessaroPref::GetCurrentLan()) {
    case LanguagesType::eng: return PageAt("/?n=SkarvelEG");
    case LanguagesType::kor: return PageAt("/?n=skarvel");
    default: return {};
    }
}

std::string ContactUrl() {
    const Application& app = Use<Application>();
    const char* desk = TessaroPref::GetCurrentLan() == LanguagesType::kor ? "skarvel" : "skarvelEG";
    // Free text is encoded because an & in a nickname would otherwise begin a new parameter. An
    // absent API level leaves just "SDK-".
    return PageAt(Format("/Home/Question?n={0}&user_nickname={1}&device_info={2}&game_ver={3}&os_ver={4}&platform={5}",
                         desk, PercentEncoded(TessaroPref::getNickName()), PercentEncoded(app.Device.model),
                         PercentEncoded(app.Settings.appVersion), "SDK-" + DeviceIdentity::ApiLevel().value_or(""),
                         PlatformCode));
}

} // namespace Tessaro::HelpDesk
