/*
 * Pictures the lobby, a video with the box it earns, the four boxes behind BoxButton, a box opened
 * by an event and the prompt for quitting. Each box is closed before the next step, which needs
 * the lobby again.
 */
#include "foundation/GameEventManager.h"
#include "playtest/commands/tour/Tour.h"
#include "playtest/driver/LobbySteps.h"
#include "playtest/driver/RewardSteps.h"

namespace Playtest {

void TourLobby(Tour& tour) {
    Session& game = tour.game;
    game.SignUpAhead();
    game.Server().GiveGoods(Session::Nickname, 12'000, 26);
    EnterLobby(game);
    tour.Show("main", 2);

    game.Tap("DroneButton");
    game.UntilVisible("VideoScreen");
    tour.Show("video", 2.5);
    // The picture needs the collect button, which is waited for apart from the video screen.
    game.UntilVisible("VideoCollect");
    tour.Show("video-watched");
    WatchVideo(game);
    tour.Show("box-rattling", 1.2);
    tour.Show("box-opened", 1.6);
    CloseBox(game);

    for (const char* box : {"free", "bronze", "silver", "gold"}) {
        game.Tap("BoxButton");
        tour.Show(std::string("box-") + box, 3);
        CloseBox(game);
    }
    tour.Show("main-waiting");

    // The first box of a challenge always holds a bike.
    Tessaro::GameEventManager::TriggerEvent(Tessaro::GameEvent::OpenPlayBox, std::pair<std::string, int>("I0030", 3));
    tour.Show("box-bike", 3);
    CloseBox(game);

    game.Back();
    tour.Show("quit");
}

} // namespace Playtest
