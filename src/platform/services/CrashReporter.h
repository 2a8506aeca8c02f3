#pragma once

#include "platform/core/System.h"

namespace Platform {

class CrashReporter : public System {
public:
    /// From now on a crash is reported. Starting twice is harmless.
    virtual void Start() = 0;
};

/// Appends the signal and the call stack of a crash to "crashes.log" in the data folder, then lets the crash go on.
class LocalCrashReporter : public CrashReporter {
public:
    ~LocalCrashReporter() override;

    /// While set, starting does nothing.
    bool Failing = false;

    void Start() override;
};

} // namespace Platform
