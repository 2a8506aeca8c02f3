#pragma once

#include <source_location>
#include <string_view>

namespace Plover::Utils {

/// The game's log. Error lines are also what the log forwarder sends to the collector, so none may hold a credential.
class CDebug {
public:
    static constexpr std::string_view TAG = "Skarvel";

    /// Switches informational lines on when the server's base address is the test server's, which contains "qa".
    static void SetUp(std::string_view baseUrl);
    static bool IsOn();

    /// Written, behind "[Skarvel]", only while the switch is on.
    static void Log(std::string_view text, std::source_location place = std::source_location::current());
    static void LogError(std::string_view text, std::source_location place = std::source_location::current());
};

} // namespace Plover::Utils

namespace Tessaro {

using Plover::Utils::CDebug;

} // namespace Tessaro
