/*
 * Plays a text file line by line against one session. RunScript splits each line into a verb and
 * the rest, and RunStep tries the verbs in turn, taking the rest as numbers or as text, whichever
 * the verb needs. The first step that throws ends the script, with the line it came from in the
 * error.
 */
#include "playtest/commands/Invocation.h"

#include "platform/core/Format.h"
#include "playtest/driver/WorkshopSteps.h"
#include "playtest/pilot/Ride.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iostream>
#include <sstream>

namespace Playtest {

namespace {

/// The numbers that `text` consists of; none when it holds anything else.
std::vector<float> NumbersIn(const std::string& text) {
    std::istringstream stream(text);
    std::vector<float> numbers;
    for (float number; stream >> number;)
        numbers.push_back(number);
    // The loop stops at the end or at the first word that is no number, and only the end sets eof:
    // "10 20" gives two numbers, "10 x" gives none.
    return stream.eof() ? numbers : std::vector<float>();
}

void RunStep(Session& game, const std::string& verb, const std::string& rest) {
    const std::vector<float> n = NumbersIn(rest);
    if (verb == "tap" && n.size() == 2) return game.Tap(Vec2(n[0], n[1]));
    // Anything but two numbers is taken as a control's name, so `tap 3` looks for one called 3.
    if (verb == "tap") return game.Tap(rest);
    if (verb == "drag" && n.size() == 5) return game.Drag({n[0], n[1]}, {n[2], n[3]}, n[4]);
    if (verb == "type") return game.Type(rest);
    if (verb == "back") return game.Back();
    if (verb == "background" || verb == "foreground") return game.SetBackground(verb == "background");
    if (verb == "online" || verb == "offline") return game.SetOnline(verb == "online");
    if (verb == "wait" && n.size() == 1) return game.Wait(n[0]);
    if (verb == "until") return game.UntilVisible(rest);
    if (verb == "autopilot") return static_cast<void>(Ride(game));
    if (verb == "shot") return game.Shot(rest);
    // A drag without five numbers or a wait without exactly one also ends up here and is refused.
    if (verb != "dump") throw std::invalid_argument("Not a step");
    std::cout << game.Dump();
}

} // namespace

void RunScript(Invocation& call, Json& report) {
    const std::string& path = call.Subject("script file");
    std::ifstream file(path);
    if (!file) throw std::invalid_argument("Cannot read " + path);

    Session game(call.Options());
    if (call.Has("scene")) {
        OpenWorkshop(game, call.Text("scene"));
    } else if (call.Has("signed-up")) {
        game.SignUpAhead();
    }
    int steps = 0;
    for (std::string line; std::getline(file, line);) {
        std::istringstream words(line);
        std::string verb;
        std::string rest;
        if (!(words >> verb) || verb.starts_with('#')) continue;
        // Skips the blanks after the verb but keeps those inside the rest, so a name may hold
        // spaces.
        std::getline(words >> std::ws, rest);
        try {
            RunStep(game, verb, rest);
        } catch (const std::exception& error) {
            throw std::runtime_error(Format("At \"{0}\": {1}", line, error.what()));
        }
        // Written after each step, so that the report holds the count of finished steps even when
        // a later one throws.
        report["steps"] = ++steps;
    }
    // The store writes a purchase that went through at error level; a script that buys something has not failed.
    call.errors.Excuse("EXCHANGE : True");
}

} // namespace Playtest
