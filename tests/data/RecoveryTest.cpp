/*
 * Damages the local database of a signed-in player and checks that the game gets back to a working
 * state. The fixture's server keeps the confirmed data, RestartHub followed by Begin plays one
 * start of the game, and the hub's models show what was recovered. One test loses the whole file
 * between two starts; the other loses a table in the middle of one.
 */
#include "data/db/DataModels.h"
#include "foundation/prefs/ChecksumPref.h"
#include "foundation/prefs/TessaroPref.h"
#include "foundation/ui/BasicPopupComponent.h"
#include "platform/core/Pool.h"
#include "platform/core/SceneTree.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiSystem.h"
#include "scenes/common/MessagePopups.h"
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

    // The file has to go before the database is added again, since opening is what notices the
    // loss.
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
    // The second map is open because of the record on the first, so the locks were worked out
    // again too.
    EXPECT_FALSE(maps[1]->Locked.Value());
}

TEST_F(RecoveryTest, StagesThatCannotBeReadEndInAMessageAndTheNextStartWorks) {
    engine.Add<Screen>();
    engine.Add<Input>();
    engine.Add<UiSystem>(ContentFolder() / "fonts");
    Scenes::RegisterMessagePopups();
    Use<Pools>().Get("BasicUiPool").Offer(Use<Templates>().Find(Scenes::BasicPopupPath));

    RestartHub();
    // Dropped between RestartHub and Begin, the table is missing when the stages are read, not
    // when the database is opened.
    Database(folder.PathOf("ry.db")).DropTable(Model::DB::MapDataModel::Mapping());
    Begin();
    EXPECT_THAT(errors.Take(), testing::ElementsAre(testing::HasSubstr("no such table")));
    EXPECT_EQ(ChecksumPref::GetAllBikeChecksum(), "");

    const auto* popup = Use<SceneTree>().FindComponent<BasicPopupComponent>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_body->Text(), AssetManager::Instance()->GetString("unidentifiedError"));
    // Confirming the message asks the application to quit; the start after it must succeed with no
    // further help.
    popup->_confirmBtn->Clicked.Emit();
    EXPECT_TRUE(Use<Application>().IsQuitRequested());

    RestartHub();
    Begin();
    EXPECT_EQ(Hub().StageModel.Stages.size(), 3);
    EXPECT_EQ(Hub().CurrentMyBikeModel.BikeId, "2002");
}

} // namespace
