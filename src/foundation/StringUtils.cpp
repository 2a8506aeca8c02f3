/*
 * Turns millisecond counts and hour, minute and second parts into display text, the latter with
 * localised patterns from the asset manager, which must be registered by then.
 */
#include "foundation/StringUtils.h"

#include "foundation/assets/AssetManager.h"
#include "platform/core/Format.h"

namespace Tessaro {

std::string StringUtils::GetTimeString(std::int64_t milliseconds) {
    const auto seconds = static_cast<std::int64_t>(static_cast<float>(milliseconds) * 0.001f);
    // For 83456 ms, seconds is 83, which gives 01 and 23, and 456 / 10 gives 45. Hours are not
    // split off, so one hour reads "60:00.00".
    return Format("{0:D2}:{1:D2}.{2:D2}", seconds / 60, seconds % 60, milliseconds % 1000 / 10);
}

std::string StringUtils::GetTimeFormString(int hour, int min, int sec) {
    const AssetManager& assets = *AssetManager::Instance();
    const auto part = [&](const char* key, int number) {
        return number > 0 ? Format(assets.GetString(key), number) : "";
    };
    const std::string pattern = assets.GetString("timeFormat");
    std::string text =
        Format(pattern.empty() ? "{0} {1} {2}" : pattern, part("hour", hour), part("minute", min), part("second", sec));
    // Parts that are 0 leave their separating spaces behind. If only spaces remain, npos + 1 is 0
    // and the text becomes empty.
    text.erase(text.find_last_not_of(' ') + 1);
    return text.erase(0, text.find_first_not_of(' '));
}

} // namespace Tessaro
