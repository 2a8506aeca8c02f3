#include "server/DeviceIdentity.h"

#include "platform/core/Application.h"

#include <algorithm>
#include <regex>
#include <sstream>

namespace Tessaro::DeviceIdentity {
namespace {

using Platform::Application;
using Platform::Use;

constexpr std::pair<std::string_view, std::string_view> LanguageNames[] = {
    {"de", "German"},   {"en", "English"}, {"es", "Spanish"},    {"fr", "French"},  {"it", "Italian"},
    {"ja", "Japanese"}, {"ko", "Korean"},  {"pt", "Portuguese"}, {"ru", "Russian"}, {"zh", "Chinese"},
};

} // namespace

bool IsAndroid() {
    return Use<Application>().Settings.osType == "Android";
}

bool IsIPhone() {
    const std::string& system = Use<Application>().Settings.osType;
    return system == "iPhone" || system == "iOS";
}

std::optional<std::string> AndroidVersion() {
    if (!IsAndroid()) return std::nullopt;
    std::string description = Use<Application>().Device.osVersion;
    std::ranges::transform(description, description.begin(), [](unsigned char letter) { return std::toupper(letter); });

    const std::regex version(OsVersionPatten);
    std::istringstream words(std::regex_replace(description, std::regex("ANDROID"), ""));
    for (std::string word; words >> word;)
        if (std::regex_search(word, version)) return word;
    return std::nullopt;
}

std::optional<std::string> ApiLevel() {
    std::smatch level;
    if (!std::regex_search(Use<Application>().Device.osVersion, level, std::regex(R"(API-(\d+))"))) return std::nullopt;
    return level.str(1);
}

std::string LanguageName() {
    for (const auto& [code, name] : LanguageNames)
        if (code == Use<Application>().Device.language) return std::string(name);
    return "Unknown";
}

} // namespace Tessaro::DeviceIdentity
