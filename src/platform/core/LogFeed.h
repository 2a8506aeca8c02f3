#pragma once

#include "platform/core/Log.h"
#include "platform/reactive/Signal.h"
#include "platform/reactive/Worker.h"

namespace Platform {

/// The log's message event: every line, from whichever thread, on the main thread at the start of the next frame.
class LogFeed : public System {
public:
    Signal<LogEntry> Message;

private:
    Worker& _worker = Use<Worker>();
    LogTap _tap{[this](const LogEntry& entry) { _worker.PostToMain([this, entry] { Message.Emit(entry); }); }};
};

} // namespace Platform
