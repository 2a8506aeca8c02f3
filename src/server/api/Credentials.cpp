#include "server/api/Credentials.h"

#include "foundation/prefs/NetworkInfoPref.h"
#include "foundation/prefs/TessaroPref.h"

#include <algorithm>

namespace Tessaro::Network {
namespace {

constexpr std::string_view Mask = "***";
constexpr std::string_view SecretKeys[] = {R"("reqToken")", R"("loginKey")", R"("pushToken")", R"("providerId")",
                                           R"("key")"};
/// Anything shorter would be found in ordinary words and numbers.
constexpr std::size_t ShortestSecret = 6;

/// Where the JSON string whose letters begin at `start` ends; the end of the text when it is never closed.
std::size_t EndOfString(const std::string& text, std::size_t start) {
    std::size_t at = start;
    while (at < text.size() && text[at] != '"')
        at += text[at] == '\\' ? 2 : 1;
    return std::min(at, text.size());
}

void MaskValuesOf(std::string_view key, std::string& text) {
    for (std::size_t at = text.find(key); at != text.npos; at = text.find(key, at + key.size())) {
        const std::size_t value = text.find_first_not_of(" \t\r\n:", at + key.size());
        if (value != text.npos && text[value] == '"')
            text.replace(value + 1, EndOfString(text, value + 1) - (value + 1), Mask);
    }
}

void MaskEverywhere(const std::optional<std::string>& secret, std::string& text) {
    if (!secret || secret->size() < ShortestSecret) return;
    for (std::size_t at = text.find(*secret); at != text.npos; at = text.find(*secret, at + Mask.size()))
        text.replace(at, secret->size(), Mask);
}

} // namespace

std::string MaskCredentials(std::string text) {
    for (const std::string_view key : SecretKeys)
        MaskValuesOf(key, text);
    MaskEverywhere(NetworkInfoPref::GetReqToken(), text);
    MaskEverywhere(NetworkInfoPref::GetLoginKey(), text);
    MaskEverywhere(NetworkInfoPref::GetPushToken(), text);
    MaskEverywhere(TessaroPref::GetFbId(), text);
    MaskEverywhere(TessaroPref::GetGCId(), text);
    return text;
}

bool IsCookieSafe(std::string_view token) {
    const auto isPrintable = [](char letter) { return letter > ' ' && letter <= '~'; };
    return !token.empty() && std::ranges::all_of(token, isPrintable) && token.find_first_of(R"(",;\)") == token.npos;
}

} // namespace Tessaro::Network
