#pragma once

#include <optional>
#include <string>

/// The device, in the words that the server and the log collector expect.
namespace Tessaro::DeviceIdentity {

constexpr const char* OsVersionPatten = R"(\d+(?:\.\d+)+)";

bool IsAndroid();
bool IsIPhone();

/// The first word of the system's description that holds a dotted number, whole and in upper case. Nothing when there
/// is none, or on another system.
std::optional<std::string> AndroidVersion();

/// The digits behind "API-" in the system's description; nothing when it names no level.
std::optional<std::string> ApiLevel();

/// The English name of the device's language, such as "Korean"; "Unknown" for a rare one.
std::string LanguageName();

} // namespace Tessaro::DeviceIdentity
