// What the built content must hold and what it may weigh. For the texts and sprites, the game's code is read for the
// names that it asks for, and each is looked up. A name followed by `+` is the start of several; one with `{` is
// formatted at run time and is left to the screens' tests.

#include "foundation/assets/AssetPath.h"
#include "platform/core/Json.h"
#include "platform/storage/Bundle.h"
#include "support/ScreenTest.h"
#include "support/SourceTree.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace Tessaro {
namespace {

using testing::AllOf, testing::Contains, testing::IsEmpty;

/// A name as it stands in the code, and where.
struct Mention {
    std::string name;
    bool isStart = false;
    std::string place;
};

/// The game's own folders: the platform, the tools and the servers name no texts.
const std::vector<std::string> GameFolders{"app", "scenes", "art", "lobby", "ingame", "race", "foundation", "data"};

/// The lines of every source file of the game, with their places; comment lines are left out.
const std::vector<std::pair<std::string, std::string>>& GameLines() {
    static std::vector<std::pair<std::string, std::string>> lines;
    if (!lines.empty()) return lines;
    for (const std::string& folder : GameFolders) {
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(Testing::SourceTree() / "src" / folder)) {
            const std::string extension = entry.path().extension();
            if (extension != ".cpp" && extension != ".h") continue;
            std::ifstream file(entry.path());
            std::string line;
            for (int number = 1; std::getline(file, line); ++number)
                if (!line.substr(std::min(line.find_first_not_of(" \t"), line.size())).starts_with("//"))
                    lines.emplace_back(fmt::format("{}:{}", entry.path().filename().string(), number), line);
        }
    }
    return lines;
}

std::vector<Mention> Find(const std::regex& pattern, int nameGroup) {
    std::vector<Mention> found;
    for (const auto& [place, line] : GameLines()) {
        if (line.find('"') == std::string::npos) continue;
        for (std::sregex_iterator match(line.begin(), line.end(), pattern), end; match != end; ++match)
            if (const std::string name = (*match)[nameGroup]; name.find('{') == std::string::npos)
                found.push_back({name, (*match)[nameGroup + 1] == "+" || name.ends_with('/'), place});
    }
    return found;
}

/// The functions whose first value is a text key: the kit's, like `Title` and `MainButton`, which take `Words`, and
/// the helpers whose first parameter is called a key. Setters take other keys.
std::string FunctionsTakingKeys() {
    std::set<std::string> names;
    const std::regex declaration(
        R"re(\b(\w+)\((?:(?:Art::)?(?:Kit::)?Words\b|(?:const char\* |const std::string& |std::string )\w*[kK]ey\b))re");
    for (const auto& [place, line] : GameLines())
        for (std::sregex_iterator match(line.begin(), line.end(), declaration), end; match != end; ++match)
            if (!std::string((*match)[1]).starts_with("Set")) names.insert((*match)[1]);
    return fmt::format("{}", fmt::join(names, "|"));
}

/// Whether `names` holds the mention, or some name that it starts. A whole name can also be a folder when
/// `folderMark` separates folders.
bool IsKnown(const Mention& mention, const std::set<std::string, std::less<>>& names,
             std::optional<std::string_view> folderMark) {
    if (!mention.isStart && names.contains(mention.name)) return true;
    if (!mention.isStart && !folderMark) return false;
    const std::string start = mention.isStart ? mention.name : mention.name + std::string(*folderMark);
    const auto next = names.lower_bound(start);
    return next != names.end() && next->starts_with(start);
}

class BuiltContentTest : public Testing::ScreenTest {
protected:
    /// The keys of one language's table whose text is not empty.
    std::set<std::string, std::less<>> Texts(const std::string& language) {
        std::set<std::string, std::less<>> keys;
        const Json table = resources.ReadJson("lan/" + language + ".txt");
        for (const Json& item : table.at("items"))
            if (!item.value("value", std::string()).empty()) keys.insert(item.at("key").get<std::string>());
        return keys;
    }
};

TEST_F(BuiltContentTest, EveryTextThatTheCodeNamesIsWrittenInBothLanguages) {
    const std::vector<Mention> keys =
        Find(std::regex(R"re(\b(?:)re" + FunctionsTakingKeys() + R"re()\(\s*"([^"]+)"\s*([,)+]))re"), 1);
    ASSERT_GT(keys.size(), 100u) << "the code was not read";

    for (const std::string language : {"eng", "kor"}) {
        const auto texts = Texts(language);
        std::vector<std::string> missing;
        for (const Mention& key : keys)
            if (!IsKnown(key, texts, std::nullopt)) missing.push_back(key.name + " at " + key.place);
        EXPECT_THAT(missing, IsEmpty()) << language;
    }
    EXPECT_EQ(Texts("eng"), Texts("kor"));
}

TEST_F(BuiltContentTest, EverySpriteThatTheCodeNamesIsDrawn) {
    const std::vector<Mention> sprites = Find(std::regex(R"re("((?:Sprites|Atlas|Kit)/[^"]*)"\s*(\+?))re"), 1);
    ASSERT_GT(sprites.size(), 50u) << "the code was not read";

    const std::vector<std::string> paths = resources.Paths();
    const std::set<std::string, std::less<>> drawn(paths.begin(), paths.end());
    std::vector<std::string> missing;
    for (const Mention& sprite : sprites)
        if (!IsKnown(sprite, drawn, "/")) missing.push_back(sprite.name + " at " + sprite.place);
    EXPECT_THAT(missing, IsEmpty());
}

TEST_F(BuiltContentTest, EveryBikeOfTheCatalogueHasItsModelAndItsPictures) {
    const std::unique_ptr<Bundle> bundle = Bundle::Open(Constants::AssetPath::GetBikesPath());
    ASSERT_TRUE(bundle);
    const std::vector<std::string> entries = bundle->Names();
    const std::vector<std::string> paths = resources.Paths();
    const Json bikes = resources.ReadJson("server/bikes.json");
    EXPECT_EQ(bikes.size(), 36u);
    for (const Json& bike : bikes) {
        const std::string id = bike.at("bikeId");
        EXPECT_THAT(entries, AllOf(Contains(id + ".prefab"), Contains(id + ".tga"))) << id;
        EXPECT_THAT(paths, Contains("Sprites/bike/" + id));
    }
}

TEST_F(BuiltContentTest, AllOfItFitsInFortyMebibytes) {
    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(resources.Folder()))
        if (entry.is_regular_file()) bytes += entry.file_size();
    EXPECT_LE(bytes, std::uintmax_t(40) << 20);
}

} // namespace
} // namespace Tessaro
