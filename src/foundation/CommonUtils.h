#pragma once

#include "platform/core/Format.h"

namespace Tessaro::Scripts::Utils {

class CommonUtils {
public:
    /// With commas between the thousands; a negative number stays plain.
    static std::string GetPriceFromNumber(int number) {
        return Platform::Format(number < 0 ? "{0}" : "{0:N0}", number);
    }
};

} // namespace Tessaro::Scripts::Utils

namespace Tessaro {

using Scripts::Utils::CommonUtils;

} // namespace Tessaro
