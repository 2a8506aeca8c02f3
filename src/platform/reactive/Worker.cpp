/*
 * Feeds one background thread from a queue and carries its answers back to the frame loop. Post
 * fills `tasks`, Serve runs them one by one, and OnBeginFrame runs what PostToMain has gathered in
 * `answers`. One mutex guards both queues and both flags; `wake` announces work or the end, `idle`
 * a finished task.
 */
#include "platform/reactive/Worker.h"

#include "platform/core/Log.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace Platform {

struct Worker::Thread {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<Task> tasks;
    std::vector<Task> answers;
    bool busy = false;
    bool stopping = false;
    // Declared last, since members are built in order and Serve uses the others as soon as the
    // thread starts.
    std::thread thread{[this] { Serve(); }};

    bool IsCurrent() const { return std::this_thread::get_id() == thread.get_id(); }

    void Serve() {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return stopping || !tasks.empty(); });
            // Woken with an empty queue means stopping, so queued tasks are finished before the
            // thread ends.
            if (tasks.empty()) return;
            Task task = std::move(tasks.front());
            tasks.pop_front();
            busy = true;
            // Unlocked while the task runs, so that it can itself post.
            lock.unlock();
            Guarded(std::source_location::current(), task);
            // Frees what the task captured before `busy` drops, so that Drain does not return
            // while it still exists.
            task = nullptr;
            lock.lock();
            busy = false;
            idle.notify_all();
        }
    }
};

Worker::Worker() : _thread(std::make_unique<Thread>()) {}

Worker::~Worker() {
    {
        const std::lock_guard lock(_thread->mutex);
        _thread->stopping = true;
    }
    _thread->wake.notify_one();
    _thread->thread.join();
}

void Worker::Post(Task task) {
    {
        const std::lock_guard lock(_thread->mutex);
        _thread->tasks.push_back(std::move(task));
    }
    _thread->wake.notify_one();
}

void Worker::PostToMain(Task task) {
    const std::lock_guard lock(_thread->mutex);
    _thread->answers.push_back(std::move(task));
}

void Worker::RunAndWait(const Task& task) {
    if (_thread->IsCurrent()) return task();
    std::exception_ptr error;
    // Capturing locals by reference works because Drain keeps this frame alive until the task is
    // done.
    Post([&] {
        try {
            task();
        } catch (...) {
            error = std::current_exception();
        }
    });
    Drain();
    if (error) std::rethrow_exception(error);
}

void Worker::Drain() {
    if (_thread->IsCurrent()) return;
    std::unique_lock lock(_thread->mutex);
    _thread->idle.wait(lock, [this] { return _thread->tasks.empty() && !_thread->busy; });
}

void Worker::OnBeginFrame() {
    std::vector<Task> answers;
    {
        const std::lock_guard lock(_thread->mutex);
        // Swapped out so that answers run without the lock; one that calls PostToMain is heard in
        // the next frame.
        answers.swap(_thread->answers);
    }
    for (const Task& answer : answers)
        Guarded(std::source_location::current(), answer);
}

} // namespace Platform
