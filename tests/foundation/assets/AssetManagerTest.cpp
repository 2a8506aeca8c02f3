#include "foundation/assets/AssetManager.h"

#include "data/models/RewardForm.h"
#include "foundation/assets/BundleLoader.h"
#include "foundation/prefs/TessaroPref.h"
#include "platform/core/Pool.h"
#include "support/ScreenTest.h"

namespace Tessaro {
namespace {

using testing::ElementsAre;

/// The game's bundles, with builders and painters that make next to nothing.
class AssetManagerTest : public Testing::ScreenTest {
protected:
    // The members are initialised before this body runs, so the manager already exists when the
    // builders and painters are registered, and `paintings` is already zero.
    AssetManagerTest() {
        // Each builder adds exactly one child, which gives the layer test a node below the root to
        // look at.
        for (const char* builder : {"Bike", "Rider", "Helmet"})
            Use<Templates>().RegisterBuilder(builder, [](Node& root, const Json&) { root.AddChild("Part"); });
        for (const char* painter : {"CardGlaze", "BoxPicture", "BikePicture", "FacePicture"}) {
            // Each call is counted, so a test can tell a picture that was painted again from one
            // that was kept.
            resources.AddPainter(painter, [this](const Json&) {
                ++paintings;
                return Sprite::Whole(Texture::Create(Bitmap(1, 1)));
            });
        }
    }

    AssetManager& assets = CreateAssetManager();
    int paintings = 0;
};

TEST_F(AssetManagerTest, GamePrefabsAreFoundInAnyCaseAndOnlyTheirRootsChangeLayer) {
    // Only the first entry names its type; the list takes its element type from there. The
    // helmet's id is in lower case here, while other tests write such ids as "H01".
    for (const auto& [type, id, layer] : {std::tuple{GameAssetType::Characters, "MW", 13},
                                          {GameAssetType::Bikes, "2002", 12},
                                          {GameAssetType::Helmets, "h02", 15}}) {
        const Node& instance = assets.GetGamePrefab(type, id);
        EXPECT_EQ(instance.Layer(), layer) << id;
        // The children keep layer 0: for the rider, the root moves to 13 and its "Part" stays
        // where it was.
        EXPECT_EQ(instance.Child(0).Layer(), 0) << id;
    }
}

TEST_F(AssetManagerTest, ShopBikesAreReusedUntilTheirPoolIsDestroyed) {
    // A `Ref` turns false once its node is destroyed, so these can be tested after the node has
    // gone.
    const Ref<Node> first = assets.GetGamePrefab(GameAssetType::Bikes, "2002", true);
    assets.DisableShopBike(first);
    EXPECT_FALSE(first->IsActive());
    // Comparing addresses proves reuse: the disabled node itself comes back, not an equal copy.
    EXPECT_EQ(&assets.GetGamePrefab(GameAssetType::Bikes, "2002", true), first.Get());

    // Null is accepted. After it and one more request, the first bike is gone and the second
    // lives.
    assets.DisableShopBike(nullptr);
    const Ref<Node> second = assets.GetGamePrefab(GameAssetType::Bikes, "2002", true);
    // Destruction shows only after frames have run, so both checks wait for them.
    RunFrames();
    EXPECT_FALSE(first);
    ASSERT_TRUE(second);

    // The next request must not hand out a bike that goes down with the destroyed pool, so `third`
    // has to outlive the frames that follow.
    Use<Pools>().DestroyAll();
    const Ref<Node> third = assets.GetGamePrefab(GameAssetType::Bikes, "2002", true);
    RunFrames();
    EXPECT_TRUE(third);
}

TEST_F(AssetManagerTest, BundleAssetsAreLoadedOnceForEachOpening) {
    // Registering a painter paints nothing; the count rises only when a picture is asked for.
    EXPECT_EQ(paintings, 0);
    // Both calls must give one texture, and the count of 1 shows that the second call did not
    // paint.
    EXPECT_EQ(assets.GetMaterialOfBikeOnCard("2002").texture, assets.GetMaterialOfBikeOnCard("2002").texture);
    EXPECT_EQ(paintings, 1);
    EXPECT_EQ(assets.LoadAudio("COIN"), assets.LoadAudio("COIN"));

    Utils::BundleLoader loader;
    const Template helmet = loader.LoadHelmetTransform("H01");
    EXPECT_EQ(loader.LoadHelmetTransform("H01"), helmet);
    // This ends the sharing: the next load still succeeds, but gives a template other than the one
    // kept in `helmet`.
    loader.DestroyLoadHelmetTransformBundle();
    EXPECT_TRUE(loader.LoadHelmetTransform("H01"));
    EXPECT_NE(loader.LoadHelmetTransform("H01"), helmet);
}

TEST_F(AssetManagerTest, EverySharedSpriteIsInThePackage) {
    // Levels are held within 0 to 15, so -3 gives the sprite of 0 and 40 gives that of 15.
    EXPECT_EQ(assets.GetEnhancedLevel(-3), resources.RequireSprite("Sprites/enhancedLevel/0"));
    EXPECT_EQ(assets.GetEnhancedLevel(40), resources.RequireSprite("Sprites/enhancedLevel/15"));
    // The flag picks the `big` folder, and "ROAD07" becomes "imgRoad07@2x" in the file name.
    EXPECT_EQ(assets.GetRoadName("ROAD07", true), resources.RequireSprite("Sprites/map/road/big/imgRoad07@2x"));

    std::vector<Sprite> sprites{
        assets.GetSuccessSprite(), assets.GetFailedSprite(),      assets.GetOverFilledStar(),
        assets.GetOverEmptyStar(), assets.GetMoreGame(),          assets.GetRoadName("ROAD15", false),
        assets.GetStartTimer(3),   assets.GetStartNormalTimer(1), assets.GetRankLevel("SS")};
    // `on` also serves as an index, 0 or 1. Google Play's settings icon takes the opposite index,
    // so English reads its entry 1 and Korean its entry 0.
    for (const bool on : {false, true}) {
        const LanguagesType language = on ? LanguagesType::kor : LanguagesType::eng;
        sprites.insert(sprites.end(),
                       {assets.GetDetailStar(on), assets.GetStartImage(on), assets.GetEventIndicatorSprite(on),
                        assets.GetGameCenter()[on], assets.GetGooglePlay()[on], assets.GetGuestLogin()[on],
                        assets.GetFacebook()[on], assets.GetSettingGameCenter(language)[on],
                        assets.GetSettingGooglePlay(language)[!on], assets.GetSettingFacebook(language)[on]});
    }
    for (const LoginType type : {LoginType::FB, LoginType::GameCenter, LoginType::Guest})
        sprites.push_back(assets.GetSocialIcon(type));
    // This counts on the forms being numbered without gaps from 0 to RainbowBox. `None` must lie
    // outside that range, because GetBoxImage throws for it.
    for (int form = 0; form <= static_cast<int>(Scripts::Model::RewardForm::RainbowBox); ++form)
        sprites.push_back(assets.GetBoxImage(Scripts::Model::RewardForm(form)));

    // A failure prints the position in the list, since a sprite that is missing has nothing else
    // to identify it.
    for (std::size_t index = 0; index < sprites.size(); ++index)
        EXPECT_TRUE(sprites[index]) << index;
}

TEST_F(AssetManagerTest, WhatIsMissingIsNamedInTheError) {
    // Each call is paired with the whole text of its error, so rewording a message in the code
    // breaks its case here. Ids that step out of their folder with "../" fail as missing ones do.
    const std::vector<std::pair<std::function<void()>, std::string>> cases{
        {[&] { assets.GetRankLevel("../coin"); }, "No files : Sprites/rank/../coin"},
        {[&] { assets.GetStartTimer(4); }, "Not supported argument : 4"},
        {[&] { assets.GetMapImage("t004", false); }, "Cannot find themeId : t004"},
        {[&] { assets.GetRoadName("ROAD0315", false); }, "Cannot find sprite : Sprites/map/road/imgRoad0315@2x"},
        {[&] { assets.GetNameImages(3, LanguagesType::eng); }, "Cannot find characters"},
        {[&] { assets.GetBoxImage(Scripts::Model::RewardForm::None); }, "cannot find : None"},
        {[&] { assets.GetThemeModel("t004"); }, "No files : UI/prefabs/theme/t004"},
        {[&] { assets.GetEventNotice(nullptr); }, "eventNotice is null"},
        {[&] { assets.GetMaterialOfBikeOnCard("../2002"); }, "No Card Material files : ../2002"},
        {[&] { assets.GetGamePrefab(GameAssetType::Enemy, "X"); }, "No Enemy files : X"},
        {[&] { assets.GetGamePrefab(GameAssetType::Bikes, "9999", true); }, "The template to instantiate is missing"},
        {[&] { assets.GetRoad("../lan/eng.txt"); }, "The template to instantiate is missing"},
        {[&] { assets.GetHelmetCondition("H01"); }, ""},
    };
    // Both the exception's type and its complete message must match.
    for (const auto& [load, message] : cases)
        EXPECT_THAT(load, testing::ThrowsMessage<std::invalid_argument>(message));

    // These three lookups report a miss with an empty result instead of an exception, so callers
    // have to test what they get.
    EXPECT_FALSE(assets.GetHelmet(""));
    EXPECT_FALSE(assets.LoadAudio("NONE"));
    EXPECT_FALSE(assets.GetNewBikeGradeImage("../../../coin"));
}

TEST_F(AssetManagerTest, AchievementsAreDescribedWithTheirFigures) {
    EXPECT_EQ(assets.GetAchievementDescription("A10206"), "Get 50 bikes");
    // A helmet that is won by an achievement shows that achievement's text, so the two lookups
    // must agree.
    EXPECT_EQ(assets.GetAchievementDescription("A10131"), assets.GetHelmetCondition("H07"));
    EXPECT_EQ(assets.GetAchievementDescription("A1"), "");
    // An unknown achievement gives an empty text and exactly one logged error, and does not throw.
    EXPECT_THAT(errors.Take(), ElementsAre("Cannot find achievement : A1"));
}

TEST_F(AssetManagerTest, ADuplicateStoresTheLanguageAgainAndGoes) {
    // Clears the stored preferences first, so that the Korean found at the end can only come from
    // the duplicate.
    TessaroPref::InitAll();
    const Ref<AssetManager> duplicate = CreateAssetManager("ko");
    RunFrames();

    // The duplicate goes while the frames run, and the first manager remains the instance.
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(AssetManager::Instance().Get(), &assets);
    EXPECT_EQ(TessaroPref::GetCurrentLan(), LanguagesType::kor);
}

} // namespace
} // namespace Tessaro
