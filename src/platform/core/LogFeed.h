#pragma once

#include "platform/core/Log.h"
#include "platform/reactive/Signal.h"
#include "platform/reactive/Worker.h"

#include <mutex>
#include <utility>
#include <vector>

namespace Platform {

/// The log's message event: every line, from whichever thread, on the main thread at the start of the next frame.
class LogFeed : public System {
public:
    Signal<LogEntry> Message;

    /// Delivers the waiting lines now, for a listener that will not live to the next frame. Main thread only.
    void Flush() {
        for (const LogEntry& entry : TakeWaiting())
            Message.Emit(entry);
    }

private:
    void Hold(const LogEntry& entry) {
        const std::lock_guard lock(_mutex);
        _waiting.push_back(entry);
        _worker.PostToMain([this] { Flush(); });
    }

    std::vector<LogEntry> TakeWaiting() {
        const std::lock_guard lock(_mutex);
        return std::exchange(_waiting, {});
    }

    Worker& _worker = Use<Worker>();
    std::mutex _mutex;
    std::vector<LogEntry> _waiting;
    LogTap _tap{[this](const LogEntry& entry) { Hold(entry); }};
};

} // namespace Platform
