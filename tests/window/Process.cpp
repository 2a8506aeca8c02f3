/*
 * Runs a program as a child through env, with both output streams in one file. Reap collects the
 * ended child once; from then on the kept exit code answers later calls.
 */
#include "window/Process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

namespace Testing {

Process::Process(std::vector<std::string> words, std::filesystem::path output) : _output(std::move(output)) {
    words.insert(words.begin(), "/usr/bin/env");
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    _id = fork();
    if (_id < 0) throw std::runtime_error("Cannot start a process");
    if (_id > 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int file = open(_output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
    dup2(file, STDOUT_FILENO);
    dup2(file, STDERR_FILENO);
    execv(arguments.front(), arguments.data());
    // Reached when execv fails; _exit skips the exit handlers that the child copied from its
    // parent.
    _exit(EXIT_FAILURE);
}

bool Process::IsRunning() {
    Reap(WNOHANG);
    return !_exitCode;
}

int Process::Wait() {
    while (!_exitCode)
        Reap(0);
    return *_exitCode;
}

int Process::Stop() {
    // Once the child is collected its id may pass to another process, so no signal is sent then.
    if (IsRunning()) kill(_id, SIGTERM);
    return Wait();
}

std::string Process::Output() const {
    std::ifstream file(_output);
    return {std::istreambuf_iterator<char>(file), {}};
}

void Process::Reap(int options) {
    int status = 0;
    // Exit code 3 gives 3, and an end by SIGTERM gives -15.
    if (!_exitCode && waitpid(_id, &status, options) == _id)
        _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

} // namespace Testing
