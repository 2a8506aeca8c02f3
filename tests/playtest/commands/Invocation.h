#pragma once

#include "platform/core/Json.h"
#include "playtest/driver/Session.h"
#include "support/ErrorLog.h"

#include <map>
#include <span>

namespace Playtest {

/// One call of the program: its words, and the error lines of its run.
class Invocation {
public:
    /// `words` follow the command's name. `--name` takes the next word as its value unless that is an option too.
    explicit Invocation(std::span<const std::string> words);

    /// The word that is no option. Throws, naming `what`, when there is none.
    const std::string& Subject(std::string_view what) const;
    bool Has(const std::string& option) const { return _options.contains(option); }
    std::string Text(const std::string& option, const std::string& fallback = {}) const;
    int Number(const std::string& option, int fallback) const;

    /// From `--seed`, `--lang`, `--size` and `--data`.
    SessionOptions Options() const;

    /// A command excuses the lines that it brings about on purpose; the rest are reported as `errors`.
    Testing::ErrorLog errors;

private:
    std::vector<std::string> _subjects;
    std::map<std::string, std::string> _options;
};

// The commands. Each fills in its part of the report, and throws when it cannot go on.

void RunBench(Invocation& call, Json& report);
void RunCareer(Invocation& call, Json& report);
void RunKill(Invocation& call, Json& report);
void RunMonkey(Invocation& call, Json& report);
void RunRide(Invocation& call, Json& report);
void RunScript(Invocation& call, Json& report);
void RunSheet(Invocation& call, Json& report);
void RunTour(Invocation& call, Json& report);

} // namespace Playtest
