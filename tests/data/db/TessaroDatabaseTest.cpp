/*
 * Opens the player's database in good, damaged and unwritable conditions and checks what survives.
 * Play leaves a database file and preferences behind, a test then changes them, and constructing
 * TessaroDatabase again triggers the upgrade or the replacement. The DAO tests at the end cover
 * how jobs run: creating one does nothing, Run starts it and Wait also delivers its result or its
 * exception.
 */
#include "data/db/TessaroDatabase.h"

#include "data/db/DataModels.h"
#include "data/db/MyBikeDataDao.h"
#include "data/db/ShopBikeDataDao.h"
#include "data/models/BikeModel.h"
#include "data/models/MyBikeModel.h"
#include "foundation/prefs/ChecksumPref.h"
#include "foundation/prefs/NetworkInfoPref.h"
#include "foundation/prefs/TessaroPref.h"
#include "support/StorageTest.h"

#include <fstream>

namespace {

using namespace Tessaro;
using namespace testing;
namespace fs = std::filesystem;

std::shared_ptr<MyBikeModel> Bike(const char* id) {
    return std::make_shared<MyBikeModel>(id, "2002", 1, 2, 3, 4, 5, 6, 7);
}

class TessaroDatabaseTest : public Testing::StorageTest {
protected:
    /// Leaves the files of a signed-in player who owns a bike.
    void Play() {
        // The database is local so that it is closed on return, before a test tampers with the
        // file.
        TessaroDatabase database;
        MyBikeDataDao(database).UpdateOrInsert(*Bike("mine")).Wait();
        NetworkInfoPref::SetReqToken("token");
        ChecksumPref::SetMyBikeChecksum("sum");
        TessaroPref::SetLastShopTimer(1000);
    }

    static size_t CountBikes(TessaroDatabase& database) { return MyBikeDataDao(database).SelectAll().Wait().size(); }

    const fs::path file = folder.PathOf("ry.db");
};

TEST_F(TessaroDatabaseTest, AnUpgradeFromTheFirstSchemaKeepsRowsAndChecksums) {
    Play();
    Database(file).DropTable(Model::DB::EventDataModel::Mapping());
    // A missing event table together with version 1 imitates the first schema. The same kind of
    // gap at the current version counts as damage, as the last mishap below shows.
    TessaroPref::SetCurrentDataBaseVersion(1);

    TessaroDatabase database;
    EXPECT_EQ(CountBikes(database), 1);
    EXPECT_TRUE(Database(file).HasTable(Model::DB::EventDataModel::Mapping()));
    EXPECT_EQ(TessaroPref::GetCurrentDataBaseVersion(), 2);
    EXPECT_EQ(ChecksumPref::GetMyBikeChecksum(), "sum");
}

TEST_F(TessaroDatabaseTest, ALostFileIsFetchedAgainAndTheAccountStays) {
    // The mishaps range from no file to a readable one that lacks a table. Scribbling starts at
    // byte 8192, so the beginning of the file is intact and cannot give the damage away.
    const std::pair<const char*, std::function<void()>> mishaps[] = {
        {"deleted", [&] { fs::remove(file); }},
        {"emptied", [&] { fs::resize_file(file, 0); }},
        {"cut short", [&] { fs::resize_file(file, fs::file_size(file) / 2); }},
        {"overwritten", [&] { folder.Write("ry.db", std::string(9000, 'x')); }},
        {"scribbled on", [&] { std::fstream(file).seekp(8192) << std::string(20000, 'x'); }},
        {"a table short", [&] { Database(file).DropTable(Model::DB::MapDataModel::Mapping()); }},
    };
    for (const auto& [name, mishap] : mishaps) {
        SCOPED_TRACE(name);
        // Each round stores the bike, checksum and shop time anew, because the round before has
        // wiped them.
        Play();
        mishap();

        TessaroDatabase database;
        EXPECT_EQ(CountBikes(database), 0);
        // Checksums must go with the rows they describe, or the server's data would look unchanged
        // and not be fetched. The token belongs to the account and stays.
        EXPECT_EQ(ChecksumPref::GetMyBikeChecksum(), "");
        EXPECT_EQ(TessaroPref::GetLastShopTimer(), 0);
        EXPECT_EQ(NetworkInfoPref::GetReqToken(), "token");
        EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }
}

TEST_F(TessaroDatabaseTest, OnAFullDiskAStoredFileIsKeptAndAMissingOneLivesInMemory) {
    Play();
    const Testing::FullDisk full;
    {
        TessaroDatabase database;
        // Replacing the rows with nothing fails on the full disk, and the bike that was there must
        // survive the failed transaction.
        EXPECT_FALSE(database.Transact([&] { MyBikeDataDao(database).InsertAll({}).Wait(); }));
        EXPECT_EQ(CountBikes(database), 1);
    }
    // The inner scope has closed the first database, so the next one starts with no file and no
    // room to make one.
    fs::remove(file);

    TessaroDatabase database;
    EXPECT_EQ(MyBikeDataDao(database).InsertAll({Bike("a"), Bike("b")}).Wait(), 2);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(Preferences(folder).Find<std::string>("pref_key_req_token"), "token");
    EXPECT_THAT(errors.Take(), Contains(HasSubstr("in memory")));
}

TEST_F(TessaroDatabaseTest, AResetComesAfterTheJobsUnderWay) {
    TessaroDatabase database("no packaged copy");
    for (const char* id : {"a", "b", "c"})
        MyBikeDataDao(database).UpdateOrInsert(*Bike(id)).Run();
    database.ResetAll();
    EXPECT_EQ(CountBikes(database), 0);
}

TEST_F(TessaroDatabaseTest, JobsAreColdAndAFailedReplacementKeepsTheOldRows) {
    TessaroDatabase database;
    MyBikeDataDao bikes(database);
    // Holding the job writes nothing; the count stays 0 until Wait.
    const Job<int> write = bikes.InsertAll({Bike("old")});
    EXPECT_EQ(CountBikes(database), 0);
    write.Wait();

    // The twins share a key, so the second insert fails after the old rows were due for removal.
    // The deletes then tell the state by their results: no twin came in, and old is still there.
    EXPECT_THROW(bikes.InsertAll({Bike("twin"), Bike("twin")}).Wait(), std::runtime_error);
    EXPECT_FALSE(bikes.DeleteBike("twin").Wait());
    EXPECT_TRUE(bikes.DeleteBike("old").Wait());
}

TEST_F(TessaroDatabaseTest, TheShopTableNeverReusesAnId) {
    TessaroDatabase database;
    ShopBikeDataDao shop(database);
    const Job<int> offer = shop.InsertAll({std::make_shared<ShopBikeModel>(0, "1003", false)});
    offer.Wait();
    // Waiting twice runs the job twice. The second run replaces the row of the first, yet its id
    // is 2 and not 1 again.
    offer.Wait();
    EXPECT_THAT(shop.SelectAll().Wait(), ElementsAre(Pointee(Field(&ShopBikeModel::Id, 2))));
}

} // namespace
