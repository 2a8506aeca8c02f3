// What the disk and the network can do to a player's progress.
#include "data/db/TessaroDatabase.h"
#include "platform/storage/DataFolder.h"
#include "playtest/driver/RaceSteps.h"
#include "playtest/flows/LobbyTest.h"
#include "support/StorageTest.h"

#include <fstream>

namespace Playtest {
namespace {

using namespace Tessaro;
using testing::HasSubstr;
namespace fs = std::filesystem;

/// A player with three cleared roads and a second bike, who has been to the lobby once.
class LostProgressTest : public LobbyTest {
protected:
    // Setup and check share this number, so a road that comes back with another rating fails the
    // test.
    static constexpr int Stars = 2;

    LostProgressTest() {
        ClearRoadsAhead(game, 3, Stars);
        game.Server().GiveBike(Session::Nickname, "1001", 4);
        EnterLobby(game);
    }

    // Roads count from 1 and Maps from 0, so Road(3) reads Maps[2]. A missing stage throws in
    // at(), but the map index is not checked, so number must be between 1 and the size of Maps.
    static const MapModel& Road(int number) { return *Hub().StageModel.Stages.at("t001")->Maps[number - 1]; }

    // Enters the lobby itself, so call it right after a restart. Road 4 being open follows from
    // road 3 being cleared, so the last two checks cover both the stars and what they unlock.
    void ExpectAllThere() {
        EnterLobby(game);
        ExpectGoodsAsOnServer();
        EXPECT_EQ(Hub().MyBikesModel->MyBikeModels.Count(), 2);
        EXPECT_EQ(Hub().CurrentMyBikeModel.EnhancedLevel, 4);
        EXPECT_EQ(Road(3).Rate.Value(), Stars);
        EXPECT_FALSE(Road(4).Locked.Value());
    }

    /// Puts another file in the place of one that the running game has open.
    static void Replace(const fs::path& file, const std::string& bytes) {
        // Removing first matters: opening the same path for writing would truncate the very file
        // the game holds open. After the removal the stream creates a new file under the old name.
        fs::remove(file);
        std::ofstream(file, std::ios::binary) << bytes;
    }

    // A file that cannot be opened gives an empty string, not an error.
    static std::string BytesOf(const fs::path& file) {
        std::ifstream stream(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    const fs::path database = Use<DataFolder>().PathOf(TessaroDatabase::DbName);
};

TEST_F(LostProgressTest, ADeletedOrDamagedDatabaseIsFilledAgainFromTheServer) {
    // Read once, before the first damage, so each case is built from the same good bytes and not
    // from what an earlier case left behind.
    const std::string sound = BytesOf(database);
    const std::size_t half = sound.size() / 2;
    // An empty optional means that the file is removed, while "" leaves a file of zero bytes; the
    // two are separate cases. With 101 bytes, half is 50, and the overwritten file has 50 good
    // bytes and 50 times 'x'.
    const std::pair<const char*, std::optional<std::string>> damages[] = {
        {"deleted", std::nullopt},
        {"emptied", ""},
        {"cut short", sound.substr(0, half)},
        {"half overwritten", sound.substr(0, half) + std::string(half, 'x')},
        {"no database", "Nothing of the kind"},
    };
    for (const auto& [damage, bytes] : damages) {
        SCOPED_TRACE(damage);
        // Both branches of the conditional must have the same type. Replace returns void and
        // fs::remove returns bool, hence the cast.
        bytes ? Replace(database, *bytes) : void(fs::remove(database));
        game.Restart();
        ExpectAllThere();
    }
}

TEST_F(LostProgressTest, AStartOnAFullDiskSaysSoAndLosesNothing) {
    std::string complaint;
    try {
        // The guard lives only inside the try block. If Restart throws, it is destroyed before the
        // handler runs, so the second restart happens without it.
        const Testing::FullDisk fullDisk;
        game.Restart();
    } catch (const std::exception& error) {
        complaint = error.what();
    }
    // If the restart did not throw, complaint is still empty and this fails.
    EXPECT_THAT(complaint, HasSubstr("disk is full"));
    errors.Take();

    game.Restart();
    ExpectAllThere();
}

TEST_F(LostProgressTest, ADiskThatFillsUpDuringARaceCostsOnlyThatRace) {
    const int gold = ServerAccount().gold;
    StartMap(game, "ROAD0101");
    {
        // The scope covers the ride and the way back to the lobby, and ends before the restart
        // that checks what was kept.
        const Testing::FullDisk fullDisk;
        Ride(game);
        game.Tap("ResultBox");
        game.Tap("Cancel");
        game.Tap("Home");
        game.UntilVisible("StartButton");
    }
    EXPECT_THAT(errors.Take(), testing::Contains(HasSubstr("Local server")));

    game.Restart();
    ExpectAllThere();
    // ExpectAllThere only compares the game with the server; this pins the server's own amount to
    // what it was before the race.
    EXPECT_EQ(ServerAccount().gold, gold);
}

// A result is sent only once, and only the server credits gold.
TEST_F(LostProgressTest, ARoadClearedOfflineKeepsItsStarsOnThisDeviceButPaysNothing) {
    const int gold = ServerAccount().gold;
    StartMap(game, "ROAD0104");
    // The race is already open at this point, so it is the ride and its result that happen
    // offline.
    game.SetOnline(false);
    Ride(game);
    game.UntilVisible("RoadSuccess");
    errors.Excuse("Achievement Fail");
    const int stars = Road(4).Rate.Value();
    // With zero stars the comparison after the restart could pass although nothing was kept, so
    // the test stops here.
    ASSERT_GT(stars, 0);

    // Another record makes the server send the whole set again.
    game.Server().SetRecord(Session::Nickname, "ROAD0101", {.star = 3, .best = 40'000});
    game.Restart();
    ExpectAllThere();
    // ExpectAllThere looks at the stars of road 3 only; the stars won offline and the road they
    // open need their own checks.
    EXPECT_EQ(Road(4).Rate.Value(), stars);
    EXPECT_FALSE(Road(5).Locked.Value());
    EXPECT_EQ(ServerAccount().gold, gold);
}

} // namespace
} // namespace Playtest
