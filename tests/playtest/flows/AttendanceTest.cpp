/*
 * Checks the attendance calendar against the local server: what a day pays, how its cells look and
 * how calendars of unusual length are shown. The tests come back on a given day or change the
 * calendar's model, then read the fourteen cells as one string through Cells. Rewards are looked
 * up both in the game and in the server's account.
 */
#include "playtest/flows/LobbyTest.h"

#include "foundation/prefs/TessaroPref.h"
#include "playtest/driver/MailSteps.h"

namespace Playtest {
namespace {

using namespace Tessaro;
using testing::EndsWith;

class AttendanceTest : public LobbyTest {
protected:
    /// The fourteen cells: 'x' for a ticked one, 'o' for today's, '.' for one to come, and nothing for a hidden one.
    std::string Cells() const {
        std::string cells;
        for (int day = 1; day <= 14; ++day) {
            const std::string cell = "Day" + std::to_string(day);
            // A hidden cell adds no character, so a calendar of five days gives a string of five
            // and an empty one gives "".
            if (!game.IsVisible(cell)) continue;
            cells += game.IsVisible(cell + "/Tick") ? 'x' : game.IsVisible(cell + "/Highlight") ? 'o' : '.';
        }
        return cells;
    }
};

TEST_F(AttendanceTest, TheFirstDayPaysOnceAndIsTickedAfterAMoment) {
    const int gold = ServerAccount().gold;
    ComeBackOnDay(game, 1);
    EXPECT_EQ(Cells(), "o.............");
    EXPECT_EQ(game.TextOf("Reward"), "300 gold");
    EXPECT_EQ(game.TextOf("Day4"), "DAY 4");
    EXPECT_EQ(game.TextOf("Day8"), "DAY 8 1000");
    game.Wait(1.3);
    EXPECT_EQ(Cells(), "x.............");
    game.Tap("AttendanceClose");
    EXPECT_FALSE(game.IsVisible("AttendancePopup"));
    EXPECT_EQ(Hub().GoodsModel.Gold.Value(), gold + 300);

    // Coming back after the reward was taken must neither show the pop-up again nor pay a second
    // time.
    game.Restart(1);
    game.Tap("Start");
    game.UntilVisible("StartButton");
    EXPECT_FALSE(game.IsVisible("AttendancePopup"));
    EXPECT_EQ(ServerAccount().gold, gold + 300);
    ExpectGoodsAsOnServer();
}

TEST_F(AttendanceTest, TheEndsOfTheWeeksBringABikeAndARider) {
    ComeBackOnDay(game, 7);
    EXPECT_EQ(Cells(), "xxxxxxo.......");
    EXPECT_EQ(game.TextOf("Reward"), "A new bike");
    EXPECT_THAT(game.TextOf("Day7"), EndsWith("Grade B bike"));
    game.Back();
    OpenMail(game);
    ReadMail(game, 0);
    game.Tap("Collect");
    CloseBox(game);

    ComeBackOnDay(game, 14);
    EXPECT_EQ(Cells(), "xxxxxxxxxxxxxo");
    EXPECT_EQ(game.TextOf("Reward"), "A new rider");
    EXPECT_TRUE(Hub().MyBikesModel->Owns("1005"));
    EXPECT_THAT(ServerAccount().riders, testing::Contains("JH"));
    EXPECT_THAT(TessaroPref::GetCharacters(), testing::Contains("JH"));
}

TEST_F(AttendanceTest, ACalendarOfAnotherLengthShowsWhatFits) {
    // A today past the end leaves all shown cells ticked: day 9 of 5 gives "xxxxx". Twenty days
    // are cut to the fourteen cells, and with today at 17 none of them is highlighted.
    const struct {
        std::size_t length;
        int today;
        const char* cells;
    } cases[] = {{0, 1, ""}, {5, 3, "xxo.."}, {5, 9, "xxxxx"}, {20, 17, "xxxxxxxxxxxxxx"}};
    for (const auto& [length, today, cells] : cases) {
        game.Restart(24);
        game.Tap("Start");
        game.Until("the server's calendar", [] { return ModelManager::InstanceExists() && Hub().ShowAttendance; });
        // Changed after the server's calendar has arrived, which would otherwise replace the
        // change, and before the pop-up is read.
        Hub().AttendModel->AttendItems.resize(length, {RewardForm::Gold, 10});
        Hub().AttendModel->todayCount = today;
        game.UntilVisible("AttendancePopup");
        game.Frame();
        EXPECT_EQ(Cells(), cells);
        game.Tap("AttendanceClose");
        EXPECT_FALSE(game.IsVisible("AttendancePopup"));
    }
}

} // namespace
} // namespace Playtest
