/*
 * Runs the chapters in the order of the table, each on a Tour with its own game session, and adds
 * up their pictures and overflowing texts for the report. A chapter is a plain function that acts
 * on the session and calls Show wherever a picture is due.
 */
#include "playtest/commands/tour/Tour.h"

#include "platform/core/Format.h"

#include <nlohmann/json.hpp>

namespace Playtest {

namespace {

struct Chapter {
    std::string name;
    void (*walk)(Tour&);
};

const std::vector<Chapter> Chapters = {
    {"signup", TourSignUp},
    {"notices", TourServerNotices},
    {"basic-tutorial", TourBasicTutorial},
    {"booster-tutorial", TourBoosterTutorial},
    {"garage-tutorial", TourGarageTutorial},
    {"first-ride-tutorial", TourFirstRide},
    {"lobby", TourLobby},
    {"attendance", TourAttendance},
    {"mail", TourMail},
    {"stages", TourStages},
    {"bikes", TourBikes},
    {"profile", TourProfile},
    {"settings", TourSettings},
    {"store", TourStore},
    {"road", TourRoadRace},
    {"last-roads", TourLastRoads},
    {"challenge", TourChallenge},
};

} // namespace

Tour::Tour(Invocation& call, std::string chapter)
    : game(call.Options()), errors(call.errors), _folder(call.Subject("folder")), _chapter(std::move(chapter)) {}

void Tour::Show(const std::string& name, double settleSeconds) {
    game.Wait(settleSeconds);
    // Numbers start at 1 in each chapter and follow the order of the calls: the third picture of
    // the road chapter is road-03-riding.png. A new Show in the middle renames all later files of
    // its chapter.
    game.Shot(_folder / Format("{0}-{1:D2}-{2}.png", _chapter, ++screens, name));
    // Checked right after the picture, on the same state. A text that overflows on two pictures
    // counts twice.
    for (const std::string& path : game.Overflows()) {
        Log::Warning(Format("Text overflows on {0}: {1}", name, path));
        ++overflows;
    }
}

void RunTour(Invocation& call, Json& report) {
    int screens = 0;
    int overflows = 0;
    for (const Chapter& chapter : Chapters) {
        // The chapter's own name is the default, so without "only" every chapter runs. A name that
        // matches none leaves the count at 0 and ends in the exception below.
        if (call.Text("only", chapter.name) != chapter.name) continue;
        Tour tour(call, chapter.name);
        Guarded(Place::current(), [&] { chapter.walk(tour); });
        screens += tour.screens;
        overflows += tour.overflows;
    }
    if (screens == 0) throw std::invalid_argument("The tour showed nothing");
    report["screens"] = screens;
    report["overflows"] = overflows;
    if (overflows > 0) Log::Error("Texts overflow");
}

} // namespace Playtest
