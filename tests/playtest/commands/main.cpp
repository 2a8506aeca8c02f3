/*
 * Finds the command named by the first word, runs it on the remaining words and prints its report
 * as one line of JSON, after whatever the command itself has printed. The exit status of a run
 * follows from the error log alone, so a report full of results can still come with a failure.
 */
#include "playtest/commands/Invocation.h"

#include <nlohmann/json.hpp>

#include <iostream>

using namespace Playtest;

namespace {

struct Command {
    std::string_view name;
    std::string_view words;
    void (*run)(Invocation&, Json&);
};

constexpr Command Commands[] = {
    {"bench", "[--only lobby|race|garage] [--length PERCENT]", RunBench},
    {"career", "[--roads N]", RunCareer},
    {"kill", "[--times N]", RunKill},
    {"monkey", "--minutes N [--faults] [--trace]", RunMonkey},
    {"ride", "MAP [--bike ID] [--level N] [--steer tap|swipe] [--idle|--novice] [--shots DIR]", RunRide},
    {"script", "FILE [--signed-up | --scene [NAME]]", RunScript},
    {"sheet", "DIR [--only SUBJECT]", RunSheet},
    {"tour", "DIR [--only CHAPTER]", RunTour},
};

int PrintUsage() {
    std::cerr << "Plays Skarvel without a display. Every command also takes\n"
                 "[--seed N] [--lang eng|kor] [--size WxH] [--data DIR].\n";
    for (const Command& command : Commands)
        std::cerr << "  playtest " << command.name << ' ' << command.words << '\n';
    // Sets a wrong call apart from a run with errors, which ends with EXIT_FAILURE.
    return 2;
}

} // namespace

int main(int count, char** arguments) {
    const std::vector<std::string> words(arguments + 1, arguments + count);
    const auto command = std::ranges::find(Commands, words.empty() ? "" : words.front(), &Command::name);
    if (command == std::end(Commands)) return PrintUsage();

    Log::SetPrintLevel(LogLevel::Warning);
    // A command was found, so there is a first word and begin() + 1 is valid.
    Invocation call({words.begin() + 1, words.end()});
    Json report = Json::object();
    Guarded(Place::current(), [&] { command->run(call, report); });

    // Taken after the run, when the command has excused the lines that it expects.
    const std::size_t errors = call.errors.Take().size();
    report["errors"] = errors;
    std::cout << report.dump() << std::endl;
    return errors == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
