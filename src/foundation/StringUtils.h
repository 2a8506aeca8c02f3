#pragma once

#include <cstdint>
#include <string>

namespace Tessaro {

class StringUtils {
public:
    /// Minutes, seconds and hundredths: "01:23.45".
    static std::string GetTimeString(std::int64_t milliseconds);
    /// The parts that are above 0, each with its localised unit.
    static std::string GetTimeFormString(int hour, int min, int sec);
};

} // namespace Tessaro
