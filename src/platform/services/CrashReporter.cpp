#include "platform/services/CrashReporter.h"

#include "platform/storage/DataFolder.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

namespace Platform {

namespace {

struct Watch {
    int signal;
    const char* heading;
    struct sigaction earlier = {};
};

// A signal handler can reach nothing but globals, and may only make calls that need no lock and no memory.
Watch watches[] = {{SIGSEGV, "\nCrash: invalid memory access\n"},
                   {SIGBUS, "\nCrash: bus error\n"},
                   {SIGILL, "\nCrash: illegal instruction\n"},
                   {SIGFPE, "\nCrash: arithmetic error\n"},
                   {SIGABRT, "\nCrash: aborted\n"}};
int logFile = -1;

void RestoreEarlierHandlers() {
    for (const Watch& watch : watches)
        sigaction(watch.signal, &watch.earlier, nullptr);
}

void Report(int signal) {
    RestoreEarlierHandlers();
    void* frames[64];
    for (const Watch& watch : watches) {
        if (watch.signal != signal || write(logFile, watch.heading, std::strlen(watch.heading)) < 0) continue;
        backtrace_symbols_fd(frames, backtrace(frames, std::size(frames)), logFile);
    }
    raise(signal);
}

} // namespace

LocalCrashReporter::~LocalCrashReporter() {
    if (logFile < 0) return;
    RestoreEarlierHandlers();
    close(logFile);
    logFile = -1;
}

void LocalCrashReporter::Start() {
    if (Failing || logFile >= 0) return;
    logFile = open(Use<DataFolder>().PathOf("crashes.log").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (logFile < 0) return;

    // The first call loads the unwinder, which a handler must not have to do.
    void* frame = nullptr;
    backtrace(&frame, 1);
    struct sigaction action = {};
    action.sa_handler = Report;
    for (Watch& watch : watches)
        sigaction(watch.signal, &action, &watch.earlier);
}

} // namespace Platform
