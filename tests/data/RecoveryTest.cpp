#include "foundation/prefs/TessaroPref.h"
#include "support/SignedInTest.h"

namespace {

using namespace Tessaro;

using RecoveryTest = Testing::SignedInTest;

TEST_F(RecoveryTest, ADeletedDatabaseIsFilledAgainWithAllThatTheServerConfirmed) {
    const std::string bike = server.Operate().GiveBike(NickName, "3006", 4);
    server.Operate().SetRecord(NickName, "ROAD0101", {3, 65000});
    RestartHub();
    Begin();
    TessaroPref::SetCurrentBikeId(bike);

    std::filesystem::remove(folder.PathOf("ry.db"));
    engine.Add<TessaroDatabase>();
    RestartHub();
    Begin();

    EXPECT_EQ(Hub().CurrentMyBikeModel.MyBikeId, bike);
    EXPECT_EQ(Hub().CurrentMyBikeModel.EnhancedLevel, 4);
    EXPECT_EQ(Hub().ProfileModel->TotalBicycle, 36);
    EXPECT_TRUE(Hub().ProfileModel->HelmetList[0]->IsUnlocked.Value());
    const auto& maps = Hub().StageModel.Stages.at("t001")->Maps;
    EXPECT_EQ(maps[0]->Record.Value(), 65000);
    EXPECT_FALSE(maps[1]->Locked.Value());
}

} // namespace
