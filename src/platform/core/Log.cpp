/*
 * Sends each log line to standard error and to the registered taps. The Log functions build an
 * entry with a short place name and pass it to Write, which holds one mutex while it prints and
 * calls the taps. The same mutex guards the print level and the tap list, so lines from different
 * threads come out whole and one after another.
 */
#include "platform/core/Log.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

namespace Platform {

namespace {

struct Outlets {
    std::mutex mutex;
    std::vector<const LogTap*> taps;
    LogLevel printLevel = LogLevel::Info;
};

Outlets& TheOutlets() {
    // Built on first use, which the language makes thread-safe, so code that runs during static
    // initialisation can log too.
    static Outlets outlets;
    return outlets;
}

std::string Describe(std::source_location place) {
    const std::string_view file = place.file_name();
    return fmt::format("{}:{}", file.substr(file.rfind('/') + 1), place.line());
}

std::string Printed(const LogEntry& entry) {
    switch (entry.level) {
    case LogLevel::Info: return entry.text + '\n';
    case LogLevel::Warning: return fmt::format("warning: {}\n", entry.text);
    case LogLevel::Error: return fmt::format("error: {} ({})\n", entry.text, entry.place);
    case LogLevel::Exception: break;
    }
    return fmt::format("exception: {} ({})\n", entry.text, entry.place);
}

void Write(const LogEntry& entry) {
    Outlets& outlets = TheOutlets();
    // Held while the taps run. A listener that logs would lock this mutex again on the same
    // thread, which std::mutex does not allow.
    const std::lock_guard lock(outlets.mutex);
    if (entry.level >= outlets.printLevel) std::fputs(Printed(entry).c_str(), stderr);
    for (const LogTap* tap : outlets.taps)
        tap->Hear(entry);
}

} // namespace

void Log::Info(std::string_view text, std::source_location place) {
    Write({LogLevel::Info, std::string(text), Describe(place)});
}

void Log::Warning(std::string_view text, std::source_location place) {
    Write({LogLevel::Warning, std::string(text), Describe(place)});
}

void Log::Error(std::string_view text, std::source_location place) {
    Write({LogLevel::Error, std::string(text), Describe(place)});
}

void Log::Exception(std::string_view text, std::source_location place) {
    Write({LogLevel::Exception, std::string(text), Describe(place)});
}

void Log::Exception(std::string_view text, const std::type_info& place) {
    Write({LogLevel::Exception, std::string(text), TypeName(place)});
}

void Log::SetPrintLevel(LogLevel level) {
    const std::lock_guard lock(TheOutlets().mutex);
    TheOutlets().printLevel = level;
}

LogTap::LogTap(std::function<void(const LogEntry&)> listener) : _listener(std::move(listener)) {
    // Registered in the body, after _listener is set, because another thread may call Hear as soon
    // as the lock is released.
    const std::lock_guard lock(TheOutlets().mutex);
    TheOutlets().taps.push_back(this);
}

LogTap::~LogTap() {
    // Waits for a line that is being delivered, so the listener is not called once this destructor
    // has returned.
    const std::lock_guard lock(TheOutlets().mutex);
    std::erase(TheOutlets().taps, this);
}

std::string TypeName(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence std::free. On failure the result is null,
    // and the raw type name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

} // namespace Platform
