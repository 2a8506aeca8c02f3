#pragma once

#include "platform/core/Log.h"

#include <mutex>
#include <vector>

namespace Testing {

/// Collects error lines and exceptions from every thread while it exists.
class ErrorLog {
public:
    /// Hands over the lines so far and forgets them.
    std::vector<std::string> Take();
    /// Forgets the lines so far that contain `text`, and says how many there were.
    int Excuse(std::string_view text);

private:
    void Hear(const Platform::LogEntry& entry);

    std::mutex _mutex;
    std::vector<std::string> _lines;
    Platform::LogTap _tap{[this](const Platform::LogEntry& entry) { Hear(entry); }};
};

} // namespace Testing
