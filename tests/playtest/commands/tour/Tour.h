#pragma once

#include "playtest/commands/Invocation.h"

namespace Playtest {

/// One chapter of the way through every screen. Each starts on a fresh game, so that it can be run alone.
class Tour {
public:
    Tour(Invocation& call, std::string chapter);

    /// Lets the screen come to rest, saves its picture as CHAPTER-NN-NAME.png, and counts the texts that overflow.
    void Show(const std::string& name, double settleSeconds = 0.6);

    Session game;
    Testing::ErrorLog& errors;
    int screens = 0;
    int overflows = 0;

private:
    std::filesystem::path _folder;
    std::string _chapter;
};

// The chapters.
void TourLobby(Tour& tour);
void TourBikes(Tour& tour);
void TourProfile(Tour& tour);
void TourSettings(Tour& tour);
void TourStore(Tour& tour);
void TourAttendance(Tour& tour);
void TourMail(Tour& tour);
void TourStages(Tour& tour);

void TourSignUp(Tour& tour);
void TourServerNotices(Tour& tour);
void TourBasicTutorial(Tour& tour);
void TourBoosterTutorial(Tour& tour);
void TourGarageTutorial(Tour& tour);
void TourFirstRide(Tour& tour);
void TourRoadRace(Tour& tour);
void TourLastRoads(Tour& tour);
void TourChallenge(Tour& tour);

} // namespace Playtest
