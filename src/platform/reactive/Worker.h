#pragma once

#include "platform/core/System.h"

#include <functional>
#include <memory>

namespace Platform {

/// The one background thread. Its tasks run in the order they were posted; what they hand back runs on the main thread
/// at the start of a frame. Tasks still queued when the engine ends are run to their end first.
class Worker : public System {
public:
    using Task = std::function<void()>;

    Worker();
    ~Worker() override;

    /// From any thread.
    void Post(Task task);
    /// From any thread: runs `task` on the main thread at the start of the next frame.
    void PostToMain(Task task);
    /// Runs `task` behind what is queued and waits for it; inside a task it runs inline. Rethrows what it throws.
    void RunAndWait(const Task& task);
    /// Waits until every posted task has run.
    void Drain();

    void OnBeginFrame() override;
    void Settle() override { Drain(); }
    void OnShutdown() override { Drain(); }

private:
    struct Thread;
    std::unique_ptr<Thread> _thread;
};

} // namespace Platform
