#pragma once

#include <exception>
#include <functional>
#include <source_location>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Platform {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
    LogLevel level;
    std::string text;
    /// The file and line, or the class, that the line came from.
    std::string place;
};

/// The process's log. Safe on any thread, with or without an engine.
namespace Log {

void Info(std::string_view text, std::source_location place = std::source_location::current());
void Warning(std::string_view text, std::source_location place = std::source_location::current());
void Error(std::string_view text, std::source_location place = std::source_location::current());
void Exception(std::string_view text, std::source_location place);
void Exception(std::string_view text, const std::type_info& place);

/// Lines below this level are not printed to standard error; taps still get them.
void SetPrintLevel(LogLevel level);

} // namespace Log

/// Hears every line while it exists, on the thread that wrote it. The listener must not log.
class LogTap {
public:
    explicit LogTap(std::function<void(const LogEntry&)> listener);
    LogTap(const LogTap&) = delete;
    LogTap& operator=(const LogTap&) = delete;
    ~LogTap();

    void Hear(const LogEntry& entry) const { _listener(entry); }

private:
    std::function<void(const LogEntry&)> _listener;
};

std::string TypeName(const std::type_info& type);

/// Runs a callback. An exception ends that callback alone and is logged with `place`, a source location or a type.
template <class Where, class Action>
void Guarded(const Where& place, Action&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        Log::Exception(error.what(), place);
    }
}

} // namespace Platform
