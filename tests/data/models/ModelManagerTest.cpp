/*
 * Exercises the hub as the keeper of the game's models, from server data through the database to
 * what the next start reads back. Tests hand over data sets with the Init and Update calls, let
 * Synchronise or InitAfterServerSync finish the start, and then inspect the models. RestartHub
 * discards the models but keeps the stored rows, so whatever is still right afterwards was really
 * saved. The cases cover seeding, unlocking, failed writes, bikes, the shop, missions, helmets and
 * attendance.
 */
#include "data/db/DataModels.h"
#include "foundation/prefs/ChecksumPref.h"
#include "foundation/prefs/TessaroPref.h"
#include "platform/core/Format.h"
#include "support/DataTest.h"

#include <set>

namespace {

using namespace Tessaro;
using namespace testing;
using Texts = std::vector<std::string>;

class ModelManagerTest : public Testing::DataTest {
protected:
    // Ids come theme by theme in map order, so CROAD maps, which close their theme, follow its
    // ROAD maps. The expected lists below rely on that order.
    static Texts OpenMaps() {
        Texts ids;
        for (const auto& [themeId, theme] : Hub().StageModel.Stages)
            for (const auto& map : theme->Maps)
                if (!map->Locked.Value()) ids.push_back(map->MapId);
        return ids;
    }

    /// Starts again with a server that has nothing new to send.
    void RestartUnchanged() {
        RestartHub();
        Hub().InitAfterServerSync();
    }
};

TEST_F(ModelManagerTest, ANewPlayerGetsTheBuiltInContentOnce) {
    Synchronise();
    // The second start finds the content in place. Seeding it again without a check would show in
    // the count of 48, which is three themes of 16 maps.
    RestartUnchanged();

    EXPECT_TRUE(Hub().Ready.Value());
    EXPECT_THAT(Hub().MapDataDao->SelectAll().Wait(), SizeIs(48));
    EXPECT_THAT(OpenMaps(), ElementsAre("ROAD0101"));
    EXPECT_EQ(Hub().StageModel.Stages.at("t002")->Maps[15]->MapId, "CROAD02");
    EXPECT_THAT(Hub().GetCurrentMission("ROAD0207").Wait()->Criteria, ElementsAre(135, 130, 120));
    // A map without a mission of its own yields null, whereas an unknown helmet throws.
    EXPECT_EQ(Hub().GetCurrentMission("CROAD01").Wait(), nullptr);
    EXPECT_EQ(Hub().ProfileModel->TotalMission, 50);
    EXPECT_EQ(Hub().GetHelmetStat("H08").Value, 20);
    EXPECT_THROW(Hub().GetHelmetStat("H11"), std::invalid_argument);
    for (const auto& helmet : Hub().ProfileModel->HelmetList)
        EXPECT_THAT(Hub().AchievementModels, Contains(Key(helmet->AchievementId)));
}

TEST_F(ModelManagerTest, AHalfSeededDatabaseIsCompletedAndKeepsTheProgressInIt) {
    Synchronise();
    // Progress goes in before the rows are removed, so the repair has something it could wrongly
    // overwrite.
    Hub().InitStageRecord({{"ROAD0101", 3, 61000}});
    Hub().InitMissionModel({"CHAL02"});
    TessaroDatabase::Instance()
        .Work([](Database& database) {
            using namespace Model::DB;
            // Takes away the road missions, the last twenty challenges and the third theme with
            // its maps, as if seeding had broken off. Theme 1 and CHAL02 stay, since they hold the
            // progress.
            database.DeleteAll<RMissionDataModel>();
            for (int number = 31; number <= 50; ++number)
                database.Delete<CMissionDataModel>(Format("CHAL{0}", number));
            for (const auto& map : database.SelectWhere<MapDataModel>("ThemeId", "t003"))
                database.Delete<MapDataModel>(map.Id);
            return database.Delete<ThemeDataModel>("t003");
        })
        .Wait();
    RestartUnchanged();

    EXPECT_TRUE(Hub().Ready.Value());
    EXPECT_THAT(Hub().GetCurrentMission("ROAD0315").Wait()->Criteria, ElementsAre(180, 170, 160));
    EXPECT_EQ(Hub().ProfileModel->TotalMission, 50);
    // CHAL02 still counts as completed, so the missing challenges were added beside the old rows
    // instead of replacing them.
    EXPECT_EQ(Hub().ProfileModel->CompletedMission.Value(), 1);
    const auto& maps = Hub().StageModel.Stages.at("t003")->Maps;
    ASSERT_EQ(maps.Count(), 16);
    EXPECT_EQ(maps[15]->MapId, "CROAD03");
    EXPECT_EQ(Hub().StageModel.Stages.at("t001")->Maps[0]->Record.Value(), 61000);
    const auto themes = TessaroDatabase::Instance()
                            .Work([](Database& database) { return database.SelectAll<Model::DB::ThemeDataModel>(); })
                            .Wait();
    EXPECT_EQ(themes.size(), 3u);
}

TEST_F(ModelManagerTest, RecordsOpenWhatTheyHaveEarnedAndThatIsStored) {
    // A record opens its own map, and the next one too if the middle number is above zero:
    // ROAD0115 with 2 opens ROAD0201, with 0 it does not. Maps that were skipped stay locked, as
    // ROAD0102 and ROAD0103 do after a record on ROAD0104. ROAD0105 also brings CROAD01, and the
    // unknown NOWHERE is passed over without failing the call.
    const struct {
        std::vector<MainModel::Stage> records;
        Texts open;
    } cases[] = {
        {{{"ROAD0101", 3, 1}, {"ROAD0102", 1, 1}, {"NOWHERE", 3, 1}}, {"ROAD0101", "ROAD0102", "ROAD0103"}},
        {{{"ROAD0104", 1, 1}}, {"ROAD0101", "ROAD0104", "ROAD0105"}},
        {{{"ROAD0105", 1, 1}}, {"ROAD0101", "ROAD0105", "ROAD0106", "CROAD01"}},
        {{{"ROAD0115", 2, 1}}, {"ROAD0101", "ROAD0115", "CROAD01", "ROAD0201"}},
        {{{"ROAD0115", 0, 1}}, {"ROAD0101", "ROAD0115", "CROAD01"}},
        {{{"ROAD0201", 1, 1}}, {"ROAD0101", "ROAD0201", "ROAD0202", "CROAD02"}},
    };
    for (const auto& [records, open] : cases) {
        SCOPED_TRACE(records.front().roadId);
        // The reset comes before the restart, so the new hub cannot load the maps that the
        // previous case opened.
        TessaroDatabase::Instance().ResetAll();
        RestartHub();
        EXPECT_TRUE(Hub().InitStageRecord(records));
        Synchronise();
        EXPECT_EQ(OpenMaps(), open);
        RestartUnchanged();
        // No records are sent this time, so the open maps must come from the database.
        EXPECT_EQ(OpenMaps(), open);
    }
}

TEST_F(ModelManagerTest, DataSetsOutliveTheRun) {
    // Ids unknown to the game, such as CHAL99, H99 and A99999, are mixed in and must not spoil the
    // known ones.
    Hub().InitMissionModel({"CHAL02", "CHAL99"});
    Hub().UpdateHelmetModel(Texts{"H03", "H99"});
    Hub().InitAchievements({"A10001", "A99999"});
    Hub().InitStageRecord({{"ROAD0101", 2, 73000}});
    Hub().UpdateEventModel({{"LINK", "", "First", 5, "https://a.test"}, {"SHOP", "", "Second", 0, "https://b.test"}});
    Synchronise();
    Hub().EventModel.Events[1]->IsNew = false;
    Hub().UpdateEventNotice(*Hub().EventModel.Events[1]);
    Hub().ChallengeMissionCleared("CHAL03");
    Hub().GoodsModel.Confirm({120, 3});
    RestartUnchanged();

    // CHAL02 from the server and CHAL03 cleared locally make 2; CHAL99 is not counted.
    EXPECT_EQ(Hub().ProfileModel->CompletedMission.Value(), 2);
    EXPECT_TRUE(Hub().ProfileModel->HelmetList[2]->IsUnlocked.Value());
    EXPECT_TRUE(Hub().AchievementModels.at("A10001")->Done);
    EXPECT_EQ(Hub().StageModel.Stages.at("t001")->Maps[0]->Record.Value(), 73000);
    EXPECT_EQ(Hub().GoodsModel.Gold.Value(), 120);
    // The address is kept for the Link event and dropped for the shop event. The second event also
    // stays marked as seen.
    EXPECT_THAT(Hub().EventModel.Events.Items(),
                ElementsAre(Pointee(FieldsAre(_, "First", 5, LandingPage::Link, _, true, "https://a.test", _)),
                            Pointee(FieldsAre(_, "Second", 0, LandingPage::BikeShop, _, false, "", _))));
}

TEST_F(ModelManagerTest, ADataSetThatCannotBeStoredSaysSoAndKeepsTheOldRows) {
    Synchronise();
    {
        // The disk is full just within this block, so the restart afterwards can write again.
        const Testing::FullDisk full;
        EXPECT_FALSE(Hub().InitBikes({{.bikeId = "9999"}}));
        EXPECT_FALSE(Hub().InitMyBikes({{.myBikeId = "1003-2", .bikeId = "1003"}}));
        EXPECT_FALSE(Hub().InitStageRecord({{"ROAD0101", 3, 1}}));
        EXPECT_FALSE(Hub().InitMissionModel({"CHAL01"}));
        EXPECT_FALSE(Hub().UpdateHelmetModel(Texts{"H02"}));
        EXPECT_FALSE(Hub().UpdateEventModel({{.text = "News"}}));
        EXPECT_FALSE(Hub().InitAchievements({"A10001"}));
    }
    // One error for each refused call. The models are then read from the rows that were there
    // before.
    EXPECT_THAT(errors.Take(), SizeIs(7));
    RestartUnchanged();
    EXPECT_THAT(Hub().AllBikeModels, SizeIs(3));
    EXPECT_EQ(Hub().CurrentMyBikeModel.MyBikeId, "2002-1");
}

TEST_F(ModelManagerTest, ChecksumsAreKeptOnlyBesideTablesThatHoldABike) {
    // No bike is stored yet, so this checksum describes nothing and the restart clears it. After
    // Synchronise there are bikes, and the same steps keep it.
    ChecksumPref::SetMyBikeChecksum("stale");
    RestartHub();
    EXPECT_EQ(ChecksumPref::GetMyBikeChecksum(), "");

    Synchronise();
    ChecksumPref::SetMyBikeChecksum("true");
    RestartHub();
    EXPECT_EQ(ChecksumPref::GetMyBikeChecksum(), "true");
}

TEST_F(ModelManagerTest, BikesAreAddedEnhancedAndBrokenUp) {
    Synchronise();
    Hub().UpdateMyBike(std::make_shared<MyBikeModel>("1003-2", "1003", 0, 0, 0, 0, 1, 1, 1)).Run();
    EXPECT_TRUE(Hub().AlertModel.MyBikesAlert.Value());
    // Held across the update to show that the existing model is changed in place: the observer
    // sees level 2, and the count stays 2 instead of growing to 3.
    const auto observed = Hub().MyBikesModel->Find("1003-2");
    Hub().UpdateMyBike(std::make_shared<MyBikeModel>("1003-2", "1003", 2, 4, 5, 6, 1, 1, 1)).Run();
    EXPECT_EQ(observed->EnhanceLevel.Value(), 2);
    EXPECT_EQ(Hub().MyBikesModel->Count.Value(), 2);

    // Removes the first bike, which is the one being ridden.
    EXPECT_TRUE(Hub().DeleteMyBike(Hub().MyBikesModel->MyBikeModels[0]->MyBikeId).Wait());
    EXPECT_EQ(Hub().MyBikesModel->Count.Value(), 1);
    RestartHub();
    // New base values arrive without a new list of owned bikes, so those come from storage. The
    // current bike adds its stored gains to the base: 40 + 4, 30 + 5 and 20 + 6 give 44, 35 and
    // 26.
    Hub().InitBikes({{.bikeId = "2002"}, {"1003", "Middle", 40, 30, 20, "B"}, {.bikeId = "3006"}});
    Hub().InitAfterServerSync();

    // The bike stored as current is gone, so the last one is ridden.
    EXPECT_THAT(Hub().CurrentMyBikeModel, FieldsAre("1003-2", "1003", 2, 44, 35, 26, NotNull()));
    // Having owned a model once is enough: 2002 remains collected after its bike is broken up.
    EXPECT_TRUE(Hub().GetBikeModel("2002")->Collected);
    EXPECT_FALSE(Hub().GetBikeModel("3006")->Collected);
}

TEST_F(ModelManagerTest, TheShopOfferIsReplacedAndRemembersWhatWasSold) {
    Hub().UpdateShopBikeList({{.bikeId = "2002"}});
    // The second offer replaces the first, so two bikes remain and not three.
    Hub().UpdateShopBikeList({{.bikeId = "1003"}, {.bikeId = "3006"}});
    Hub().UpdateBikeShopSoldOut(Hub().ShopBikeModels[1]->Id);
    RestartHub();
    Hub().InitTimeModels();
    // Loading twice must refill the list, not append to it.
    Hub().InitTimeModels();

    ASSERT_EQ(Hub().ShopBikeModels.Count(), 2);
    EXPECT_FALSE(Hub().ShopBikeModels[0]->SoldOut.Value());
    EXPECT_TRUE(Hub().ShopBikeModels[1]->SoldOut.Value());
}

TEST_F(ModelManagerTest, ChallengeMissionsComeFromTheFirstUnfinishedGroupOfTen) {
    // Cleared missions add up over the calls; a later call does not reopen earlier ones. The
    // two-digit format matters for numbers below 10, as in CHAL09.
    const auto clear = [](int first, int last) {
        Texts ids;
        for (int number = first; number <= last; ++number)
            ids.push_back(Format("CHAL{0:D2}", number));
        Hub().InitMissionModel(ids);
    };
    const auto offered = [] {
        std::set<std::string> ids;
        // Missions are drawn at random, so the draw is repeated to collect the possible ones. With
        // three equally likely missions, 40 draws miss one of them less than once in a million
        // runs.
        for (int draw = 0; draw < 40; ++draw)
            if (const auto mission = Hub().GetCurrentChallengeMission().Wait()) ids.insert(mission->MissionId);
        return ids;
    };
    clear(1, 9);
    clear(11, 17);
    // CHAL18 and later are open as well, but the first ten are not finished until CHAL10 is.
    EXPECT_THAT(offered(), ElementsAre("CHAL10"));
    clear(10, 10);
    EXPECT_THAT(offered(), ElementsAre("CHAL18", "CHAL19", "CHAL20"));
    clear(18, 50);
    EXPECT_THAT(offered(), IsEmpty());
}

TEST_F(ModelManagerTest, OnlyANewlyUnlockedHelmetRaisesTheBadge) {
    // Stored before the synchronisation, H01 is already known, and sending it again raises
    // nothing.
    Hub().UpdateHelmetModel(Texts{"H01"});
    Synchronise();
    const ProfileModel& profile = *Hub().ProfileModel;
    Hub().UpdateHelmetModel(Texts{"H01"});
    EXPECT_FALSE(profile.HelmetChangeAlert.Value());
    Hub().UpdateHelmetModel(Texts{"H01", "H03"});
    EXPECT_TRUE(profile.HelmetChangeAlert.Value());
    EXPECT_TRUE(profile.HelmetList[2]->IsNew.Value());

    // The selection follows the stored preference once the list is updated, and the earlier helmet
    // must give it up.
    TessaroPref::SetCurrentHelmet("H03");
    Hub().UpdateHelmetList();
    RunFrames();
    EXPECT_FALSE(profile.HelmetList[0]->IsSelected.Value());
    EXPECT_TRUE(profile.HelmetList[2]->IsSelected.Value());
}

TEST_F(ModelManagerTest, AttendanceIsDueOnlyWithACalendarThatCanBeShown) {
    using Contents = MainModel::AttendContents;
    // One reward form that cannot be read rejects the whole calendar, and the error names the
    // form.
    EXPECT_FALSE(Hub().UpdateAttendModel({{{Contents{"RAINBOW_BOX"}}}, 1}));
    EXPECT_FALSE(Hub().ShowAttendance);
    EXPECT_THAT(errors.Take(), ElementsAre("RewardForm : RAINBOW_BOX"));

    EXPECT_TRUE(Hub().UpdateAttendModel({{{Contents{"GOLD", 500, 7}, "One"}, {Contents{"BIKE", 500, 7}, "Two"}}, 2}));
    EXPECT_TRUE(Hub().ShowAttendance);
    // Gold takes 500 as its amount and ignores the 7. A bike has no amount, so it gets 0 although
    // numbers were sent.
    EXPECT_THAT(Hub().AttendModel->AttendItems,
                ElementsAre(FieldsAre(RewardForm::Gold, 500, "One"), FieldsAre(RewardForm::Bike, 0, "Two")));
}

} // namespace
