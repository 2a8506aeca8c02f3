#include "support/ErrorLog.h"

#include <utility>

namespace Testing {

std::vector<std::string> ErrorLog::Take() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_lines, {});
}

int ErrorLog::Excuse(std::string_view text) {
    const std::lock_guard lock(_mutex);
    return static_cast<int>(
        std::erase_if(_lines, [&](const std::string& line) { return line.find(text) != line.npos; }));
}

void ErrorLog::Hear(const Platform::LogEntry& entry) {
    // The main screen writes this at error level whenever its drone arrives; it reports no fault.
    if (entry.text.find("Show Drone !!") != std::string::npos) return;
    const std::lock_guard lock(_mutex);
    if (entry.level >= Platform::LogLevel::Error) _lines.push_back(entry.text);
}

} // namespace Testing
