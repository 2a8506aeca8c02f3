#include "platform/storage/Resources.h"

#include "support/EngineTest.h"

namespace Platform {
namespace {

class ResourcesTest : public Testing::EngineTest {
protected:
    Resources& resources = engine.Add<Resources>();
};

TEST_F(ResourcesTest, ASpriteIsItsOwnPartOfAnAtlasPage) {
    const Sprite coin = resources.RequireSprite("Sprites/coin");
    const Sprite crank = resources.FindAtlas("Sprites").GetSprite("crank");

    EXPECT_EQ(coin.texture, crank.texture);
    EXPECT_TRUE(coin.region.Intersection(crank.region).IsEmpty());
    const Bitmap page = coin.texture->Pixels();
    const Vec2 middle = coin.region.Center();
    EXPECT_EQ(page.At(int(middle.x), int(middle.y)), Color::Hex(0xD9780F)) << "the colour of its emblem";
    EXPECT_EQ(page.At(int(coin.region.min.x), int(coin.region.min.y)).a, 0);

    EXPECT_FALSE(resources.FindSprite("Sprites/nothing"));
    EXPECT_FALSE(resources.FindAtlas("Sprite"));
}

TEST_F(ResourcesTest, APictureThatNothingHoldsIsLetGoOnceANewSceneStands) {
    const Sprite held = resources.RequireSprite("Sprites/coin");
    std::weak_ptr<const Texture> dropped = resources.RequireSprite("Icons/back").texture;
    ASSERT_NE(held.texture, dropped.lock());

    resources.OnSceneChanged();

    EXPECT_EQ(resources.RequireSprite("Sprites/crank").texture, held.texture) << "a page still in use stays";
    EXPECT_TRUE(dropped.expired());
    const Sprite again = resources.RequireSprite("Icons/back");
    EXPECT_EQ(again.texture->Pixels().Width(), again.texture->Width()) << "and one let go is read again when asked for";
}

TEST_F(ResourcesTest, ANameThatLeavesItsFolderOrBundleIsMissing) {
    ASSERT_TRUE(resources.ReadFile("lan/eng.txt"));
    for (const std::string path : {"../content/lan/eng.txt", "lan/../../CMakeCache.txt", "/etc/passwd", "lan", ""})
        EXPECT_FALSE(resources.ReadFile(path)) << path;

    const auto bundle = Bundle::Open(resources.Folder() / "androidAsset/audio_clips");
    ASSERT_TRUE(bundle->Read("COIN.ogg"));
    for (const std::string& name :
         std::vector<std::string>{"../../lan/eng.txt", "../audio_clips/COIN.ogg", std::string("COIN.ogg\0x", 10), ""})
        EXPECT_FALSE(bundle->Read(name)) << name;
}

TEST_F(ResourcesTest, AnEntryOfAnotherKindLoadsAsNothing) {
    const auto bundle = Bundle::Open(resources.Folder() / "androidAsset/audio_clips");

    EXPECT_FALSE(bundle->LoadTemplate("COIN.ogg"));
    EXPECT_FALSE(bundle->LoadSprite("COIN.ogg"));
    EXPECT_FALSE(bundle->LoadMaterial("COIN.ogg"));
    EXPECT_FALSE(Bundle::Open(resources.Folder() / "lan/eng.txt"));
}

} // namespace
} // namespace Platform
