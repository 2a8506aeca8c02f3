/*
 * Checks how a StringLoader picks its language and cleans the table that it reads. Each loader
 * reads while it is constructed, so the device's language or the table has to be set up first.
 * Looking up a missing key is only logged, but a clash between keys stops construction.
 */
#include "foundation/assets/StringLoader.h"

#include "foundation/prefs/TessaroPref.h"
#include "support/ScreenTest.h"

#include <fstream>

namespace Tessaro::Scripts {
namespace {

using testing::ElementsAre;

class StringLoaderTest : public Testing::ScreenTest {
protected:
    /// Makes the English table these items, in a content folder of the test's own.
    void WriteTable(const std::string& items) {
        const std::filesystem::path& folder = _content.Path();
        // Links the rest of the content, so that only the language table differs from the real
        // one.
        for (const char* kept : {"sprites", "resources.zip"})
            std::filesystem::create_symlink(resources.Folder() / kept, folder / kept);
        std::filesystem::create_directory(folder / "lan");
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before Resources is pointed at it.
        std::ofstream(folder / "lan/eng.txt") << R"({"other": 1, "items": [)" << items << "]}";
        engine.Add<Resources>(folder);
    }

private:
    Testing::TemporaryFolder _content;
};

TEST_F(StringLoaderTest, AKoreanDeviceGetsKoreanAndAnyOtherEnglish) {
    for (const auto& [device, stored, text] :
         {std::tuple{"ko", LanguagesType::kor, "확인"}, {"ja", LanguagesType::eng, "OK"}}) {
        Use<Application>().Device.language = device;
        EXPECT_EQ(StringLoader().GetString("ok"), text);
        EXPECT_EQ(TessaroPref::GetCurrentLan(), stored);
    }
}

TEST_F(StringLoaderTest, TextsAreTrimmedAndBrokenIntoLines) {
    // In this raw string, `\\n` reaches the loader as a backslash and an n, and `\n` as a real
    // line break; both must end up as line breaks.
    WriteTable(R"({"key": " a ", "value": " one\\ntwo\\nthree\nfour "}, {"key": "b"})");
    const StringLoader strings;

    EXPECT_EQ(strings.GetString("a"), "one\ntwo\nthree\nfour");
    EXPECT_EQ(strings.GetString("b"), "");
    // "b" has no value and "c" no entry. Both give an empty text, but only "c" is logged.
    EXPECT_EQ(strings.GetString("c"), "");
    EXPECT_THAT(errors.Take(), ElementsAre("Cannot find key : c"));
}

TEST_F(StringLoaderTest, AKeyThatDiffersOnlyByBlanksStopsTheLoad) {
    WriteTable(R"({"key": "a", "value": "one"}, {"key": "a ", "value": "two"})");

    EXPECT_THROW(StringLoader(), std::invalid_argument);
    EXPECT_THAT(errors.Take(), ElementsAre("e :The key is taken, a , two"));
}

} // namespace
} // namespace Tessaro::Scripts
