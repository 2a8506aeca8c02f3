#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Testing {

/// A program that runs for no longer than this object, or this process, does.
class Process {
public:
    /// `words` are as for env(1): settings, then the program and its arguments. All that it prints goes to `output`.
    Process(std::vector<std::string> words, std::filesystem::path output);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() { Stop(); }

    bool IsRunning();
    /// The exit code, or minus the number of the signal that ended it.
    int Wait();
    /// Asks it to end, and waits.
    int Stop();
    std::string Output() const;

private:
    void Reap(int options);

    std::filesystem::path _output;
    pid_t _id = 0;
    std::optional<int> _exitCode;
};

} // namespace Testing
