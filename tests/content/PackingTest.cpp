/*
 * Runs the content packers on small sources and checks both their complaints and their output.
 * Faulty string tables and clashing bundle entries must throw with a message that leads to the
 * fault, which FailsWith looks for as a substring. Sprite families are parsed from text and
 * inspected directly, without writing a bundle.
 */
#include "support/TemporaryFolder.h"
#include "tools/content/BundleWriter.h"
#include "tools/content/SpriteSource.h"
#include "tools/content/StringTables.h"

#include <gmock/gmock.h>

namespace Tessaro::Content {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class PackingTest : public testing::Test {
protected:
    // A repeated name reuses the same path, which lets a loop swap the text of one source.
    Path Source(const std::string& name, std::string_view text) const {
        WriteFile(folder.Path() / name, text);
        return folder.Path() / name;
    }

    static auto FailsWith(const std::string& words) { return testing::ThrowsMessage<std::exception>(HasSubstr(words)); }

    Testing::TemporaryFolder folder;
};

TEST_F(PackingTest, AFaultyTextStopsTheBuildAndNamesItsLine) {
    const Path first = Source("first.txt", "# Greetings.\nhello | Hello | 안녕\n");
    for (const auto& [line, complaint] : {std::pair{"hello | Hi | 안녕", "first.txt:2"},
                                          {"bye | Bye", "second.txt:1"},
                                          {"bye | | 잘 가", "second.txt:1"}}) {
        const Path second = Source("second.txt", line);
        EXPECT_THAT([&] { WriteStringTables(folder.Path(), {first, second}); }, FailsWith(complaint));
    }
}

TEST_F(PackingTest, AnEntryThatAFamilyAlsoMakesStopsTheBuild) {
    // The family runs from H01 to H10, so it already makes the H07 that is spelled out beside it.
    const Path source = Source("a.entries.json", R"({"H{n}": {"for": "n: 01..10"}, "H07": {}})");

    EXPECT_THAT([&] { WriteBundle(folder.Path() / "bundle", {source}); }, FailsWith("\"H07\" is defined twice"));
}

TEST_F(PackingTest, CrossedFamiliesGiveEachSpriteItsOwnValuesAndIds) {
    // The last variable changes slowest: both numbers with On come before both with the empty
    // state. The sprite inside the markup comment must not show up in the list.
    const SpriteSource source = ParseSpriteSource(R"svg(
        <let red="#f00"/>
        <!-- <sprite path="hidden" size="1"/> -->
        <sprite path="{n}{state}" size="10 20" border="1 2" for="n: 09..10; state,paint: On,{red} | ,grey">
          <linearGradient id="g"/><rect stroke="{paint}" fill="url(#g)"/>
        </sprite>)svg",
                                                  folder.Path());

    std::vector<std::string> paths;
    for (const SpriteDrawing& sprite : source.sprites)
        paths.push_back(sprite.path);
    ASSERT_THAT(paths, ElementsAre("09On", "10On", "09", "10"));
    // Sprite 1 is 10On. Its gradient id gets the suffix -1, and the url that refers to it must
    // follow, or the fill would lose its gradient.
    EXPECT_THAT(source.sprites[1].markup, AllOf(HasSubstr("#f00"), HasSubstr("id=\"g-1\""), HasSubstr("url(#g-1)")));
    EXPECT_THAT(source.sprites[1].border, ElementsAre(1, 2, 1, 2));
}

} // namespace
} // namespace Tessaro::Content
