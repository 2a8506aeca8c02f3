/*
 * Drives the stage screen, where each theme has a row of map tiles, and checks which tile rests in
 * the middle, what records and stars it shows, and what can be opened or started. Progress is
 * written to the server before the lobby is entered, so that the game loads it on the way in. Some
 * tests ride a real race first, to see what the screen presents after a win. Positions are read
 * from the visible nodes, so movements must have settled before a helper measures them.
 */
#include "playtest/flows/LobbyTest.h"

#include "foundation/StringUtils.h"
#include "lobby/stage/MapDetailComponent.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiInspector.h"
#include "playtest/driver/RaceSteps.h"
#include "playtest/driver/StageSteps.h"
#include "playtest/pilot/Ride.h"

namespace Playtest {
namespace {

using namespace Tessaro;
using testing::HasSubstr;

class StageScreenTest : public LobbyTest {
protected:
    void Visit() {
        EnterLobby(game);
        OpenStages(game);
    }

    // Throws when nothing visible has that name, which ends the test at once.
    static Rect BoundsOf(const std::string& name) { return FindVisible(name).value().bounds; }

    /// The map whose tile rests in the middle of that theme's page.
    std::string Centred(const std::string& themeId) const {
        // A tile counts when its position is less than one unit from the screen's middle. A row
        // that is still moving usually gives "none".
        for (Node* tile : FindVisible(themeId + "/Content").value().node->Children())
            if (std::abs(UiRect::Of(*tile).ScreenPosition().x - game.At(0.5f, 0).x) < 1) return tile->Name();
        return "none";
    }

    /// The stars below that node: '*' for one that is earned, '.' for one that is missing.
    static std::string StarsOf(const std::string& name) {
        // An earned star is told by its picture alone, so the sprites are compared. A tile whose
        // Stars node has no children gives an empty string, which is how a locked map differs from
        // an unearned "...".
        const Sprite earned = Use<Resources>().RequireSprite("Sprites/detailStarOn");
        std::string stars;
        for (Node* star : FindVisible(name).value().node->FindInTree("Stars")->Children())
            stars += star->Require<Image>().GetSprite() == earned ? '*' : '.';
        return stars;
    }

    void Fling(const std::string& themeId, float share) {
        // The drag is centred on the screen: a share of -0.5 runs from 0.75 to 0.25 of the width,
        // and 0.8 from 0.1 to 0.9.
        const Vec2 from{game.At(0.5f - share / 2, 0).x, BoundsOf(themeId).Center().y};
        game.Drag(from, from + game.At(share, 0), 0.15);
        // Leaves the row time to glide and snap before anyone asks for its middle tile.
        game.Wait(2);
    }

    /// With `roads` roads cleared before, wins `mapId` on the bike that is meant for it and goes back to the lobby.
    void WinAndGoHome(int roads, const std::string& mapId) {
        // The cleared roads and the bike must be on the server before the lobby is entered.
        ClearRoadsAhead(game, roads);
        const BikeChoice bike = BikeMeantFor(mapId);
        game.Server().GiveBike(Session::Nickname, bike.id, bike.level);
        EnterLobby(game);
        StartMap(game, mapId);
        Ride(game);
        OpenResultBox(game);
        game.Tap("Home");
    }
};

TEST_F(StageScreenTest, ANewPlayerCanLookAtLockedRoadsButStartOnlyTheFirst) {
    Visit();
    EXPECT_EQ(Centred("t001"), "ROAD0101");
    EXPECT_EQ(StarsOf("ROAD0101"), "...");
    EXPECT_EQ(game.TextOf("ROAD0101"), "RIDE") << "a cue, and no record";
    EXPECT_FALSE(game.IsVisible("Jump"));

    game.Tap("ROAD0201");
    Fling("t002", -0.5f);
    EXPECT_FALSE(game.IsVisible("MapDetail")) << "a locked theme ignores taps";
    // The fling moved nothing for good: a locked theme goes back to its first tile.
    EXPECT_EQ(Centred("t002"), "ROAD0201");

    OpenMapDetail(game, "ROAD0102");
    // Starting a locked map must leave the details open, now read for the lock and without a time.
    game.Tap("DetailStart");
    game.Wait(1);
    EXPECT_TRUE(game.IsVisible("Locked"));
    EXPECT_FALSE(game.IsVisible("Time"));
    EXPECT_NE(game.TextOf("Description"), "");

    // The first back key closes the details, with the row resting on the map that was looked at,
    // and the second leaves the screen.
    game.Back();
    EXPECT_FALSE(game.IsVisible("MapDetail"));
    EXPECT_EQ(Centred("t001"), "ROAD0102");
    game.Back();
    EXPECT_TRUE(game.IsVisible("StartButton"));

    StartMap(game, "ROAD0101");
    EXPECT_EQ(Hub().CurrentStageModel.MapId.Value(), "ROAD0101");
}

TEST_F(StageScreenTest, ShowsTheServersRecordsAndStartsEachPageAtItsLastOpenMap) {
    // A theme has 15 roads, so 19 cleared ones fill the first and four of the second. Its next
    // open road is therefore ROAD0205, while the third theme is locked and starts at its first
    // tile.
    ClearRoadsAhead(game, 19, 2);
    // The time is in milliseconds: 83,450 is one minute and 23.45 seconds, shown as 01:23.45.
    game.Server().SetRecord(Session::Nickname, "ROAD0204", {.star = 1, .best = 83'450});
    game.Server().SetRecord(Session::Nickname, "CROAD01", {.best = 12'345});
    Visit();
    EXPECT_EQ(Centred("t001"), "CROAD01");
    EXPECT_EQ(Centred("t002"), "ROAD0205");
    EXPECT_EQ(Centred("t003"), "ROAD0301");
    EXPECT_THAT(game.TextOf("CROAD01"), HasSubstr("12,345"));
    EXPECT_EQ(StarsOf("ROAD0115"), "**.");
    EXPECT_EQ(game.TextOf("ROAD0204"), "01:23.45");

    // Opened twice and closed in two ways, by the back key and by the button, so that the second
    // showing proves the details are filled afresh.
    for (int showing = 0; showing < 2; ++showing) {
        OpenMapDetail(game, "ROAD0204");
        EXPECT_EQ(game.TextOf("Time"), "01:23.45");
        EXPECT_EQ(StarsOf("MapDetail"), "*..");
        showing == 0 ? game.Back() : game.Tap("Close");
        game.Wait(0.6);
    }

    EXPECT_FALSE(game.IsVisible("t001/Heading/Jump")) << "everything there is open";
    // The page rests on ROAD0205 at first, so the jump goes to the open challenge, back to the
    // road, and to the challenge again.
    for (const char* goal : {"CROAD02", "ROAD0205", "CROAD02"}) {
        game.Tap("t002/Heading/Jump");
        game.Wait(0.6);
        EXPECT_EQ(Centred("t002"), goal);
    }
    EXPECT_THAT(game.TextOf("CROAD02"), testing::EndsWith(" 0"));

    StartMap(game, "CROAD02");
    EXPECT_EQ(Hub().CurrentStageModel.MissionType, MissionType::Challenge);
    EXPECT_EQ(Hub().CurrentStageModel.ThemeId.Value(), "t002");
}

TEST_F(StageScreenTest, ARowSnapsSilentlyAndOnlyATapOnATileOpensIt) {
    Visit();
    const Rect tile = BoundsOf("ROAD0101");
    // The tile is slanted, so its bounding box includes a corner that is not part of it; a tap
    // there must open nothing.
    game.Tap(Vec2(tile.min.x + 18, tile.max.y - 4)); // In the gap that the slant leaves.
    game.Tap(BoundsOf("t001/Heading").Center());
    Fling("t001", -0.5f);
    // How far a fling carries is left open: it must stop on a later tile of the same theme.
    EXPECT_THAT(Centred("t001"), testing::AllOf(testing::StartsWith("ROAD01"), testing::Gt("ROAD0101")));
    // More flings than are needed, to show that the row stops at its first tile.
    for (int fling = 0; fling < 3; ++fling)
        Fling("t001", 0.8f);
    EXPECT_EQ(Centred("t001"), "ROAD0101");
    EXPECT_FALSE(game.IsVisible("MapDetail"));

    game.Tap("ROAD0102");
    // The screen is left before the details have come up, and the pending tap must not open them
    // on the next visit.
    game.Back();
    OpenStages(game);
    EXPECT_FALSE(game.IsVisible("MapDetail")) << "the tap was abandoned with the screen";
}

TEST_F(StageScreenTest, PresentsWhatARaceUnlockedOnceAndToItsEnd) {
    // The fifteenth road completes the first theme, so the win unlocks both the second theme and
    // its first road.
    WinAndGoHome(14, "ROAD0115");

    game.Tap("StartButton");
    game.UntilVisible("t002/Celebration");
    // Leaving during the theme's celebration must not lose the rest: the next visit goes on with
    // the tile's.
    game.Back();
    game.Tap("StartButton");
    game.UntilVisible("ROAD0201/Celebration");
    game.Wait(1);
    const LocalServer::MapRecord record = ServerAccount().records.at("ROAD0115");
    const auto expectRecord = [&] {
        EXPECT_EQ(game.TextOf("ROAD0115"), StringUtils::GetTimeString(record.best));
        EXPECT_EQ(std::ranges::count(StarsOf("ROAD0115"), '*'), record.star);
        EXPECT_EQ(StarsOf("ROAD0201"), "...");
        // The next road is still locked and has no stars, not even missing ones.
        EXPECT_EQ(StarsOf("ROAD0202"), "");
    };
    expectRecord();

    game.Back();
    game.Tap("StartButton");
    // Both celebrations have been seen, so two seconds must pass without another.
    EXPECT_FALSE(game.TryUntil([&] { return game.IsVisible("Celebration"); }, 2));

    game.Restart();
    Visit();
    expectRecord();
}

TEST_F(StageScreenTest, TheOfferOfTheNewChallengeLeadsToItsTile) {
    // Winning the fifth road opens the first challenge, which the lobby then offers in a pop-up.
    WinAndGoHome(4, "ROAD0105");
    game.Tap("Confirm");

    game.UntilVisible("CROAD01");
    game.Wait(1);
    EXPECT_EQ(Centred("t001"), "CROAD01");
    // The offer is used up, so the lobby will not make it again.
    EXPECT_FALSE(Hub().ShowChallengePopUp);
    StartMap(game, "CROAD01");
}

} // namespace
} // namespace Playtest
