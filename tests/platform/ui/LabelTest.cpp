/*
 * Checks how a Label breaks, shrinks, cuts and marks up its text, mostly from the laid out
 * characters and not from pixels. Make puts each label in a box of a given size at the lower left
 * corner, and Lines turns its layout into one string that can be compared. The last test asks the
 * fonts directly for glyphs and their pictures.
 */
#include "platform/ui/Label.h"
#include "UiTest.h"
#include "platform/input/Utf8.h"
#include "platform/ui/UiInspector.h"

using namespace Platform;

namespace {

class LabelTest : public Testing::UiTest {
protected:
    Label& Make(std::string_view text, Vec2 size, const TextStyle& style) {
        return Box(root, {0, 0}, size).Add<Label>(text, style);
    }

    /// The text with a bar before each new line.
    static std::string Lines(const Label& label) {
        std::u32string lines;
        const auto& characters = label.Layout().characters;
        for (size_t i = 0; i < characters.size(); ++i) {
            // A new line shows as a change of pen height between neighbours. Line feeds are
            // characters too and stay on the line they end, so "a\n\nb" gives "a\n|\n|b".
            if (i > 0 && characters[i].pen.y != characters[i - 1].pen.y) lines += U'|';
            lines += characters[i].look.code;
        }
        return EncodeUtf8(lines);
    }
};

TEST_F(LabelTest, WrapsBetweenWordsAndInsideOnlyThoseThatAreTooLong) {
    const std::pair<const char*, const char*> cases[] = {{"ride the long road", "ride the |long road"},
                                                         {"새 자전거가 들어왔어요", "새 자전거가 |들어왔어요"},
                                                         {"가나다라마바사", "가나다라마|바사"},
                                                         {"a\n\nb", "a\n|\n|b"}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Lines(Make(text, {200, 400}, {.size = 40})), expected);
}

TEST_F(LabelTest, ShrinksToFitAndReportsWhatStillDoesNot) {
    const Label& shrunk = Make("Championship", {200, 200}, {.size = 60, .minSize = 20});
    EXPECT_EQ(Lines(shrunk), "Championship");
    // A width above 185 in a box of 200 shows that the text shrank no further than it had to.
    EXPECT_GT(shrunk.Layout().extent.x, 185);
    EXPECT_FALSE(shrunk.Overflows());

    // The size may not go below 50 here, which is still too big for the box.
    EXPECT_TRUE(Make("Championship", {200, 60}, {.size = 60, .minSize = 50}).Overflows());

    const Label& cut = Make("ride the long road home tonight", {200, 100}, {.size = 40, .ellipsis = true});
    // The bar is escaped because it means "or" in a regular expression.
    EXPECT_THAT(Lines(cut), testing::MatchesRegex("ride the \\|long.*…"));
    EXPECT_FALSE(cut.Overflows());
}

TEST_F(LabelTest, TextOffTheScreenCountsAsOverflowingUnlessItIsClipped) {
    // The box now runs from x = 300 to x = 1000.
    Make("A line that is long", {700, 40}, {.size = 40}).GetRect().SetX(300);
    EXPECT_TRUE(VisibleTexts().at(0).overflows);
    root.Add<UiClip>();
    EXPECT_FALSE(VisibleTexts().at(0).overflows);
}

TEST_F(LabelTest, MarkupIsReadOnlyWhenAskedFor) {
    const char* markup = "1/<color=#ff0000>2<color=#ffffff>) <x> a<b";
    Label& label = Make(markup, {700, 100}, {});
    EXPECT_EQ(label.ShownText(), markup);

    label.SetRichText(markup);
    // Only the colour tags vanish; an unknown tag and a lone "<" stay as text.
    EXPECT_EQ(label.ShownText(), "1/2) <x> a<b");
    // Indices count shown characters, without tags: 2 is the "2" and 3 is the ")".
    EXPECT_EQ(label.Layout().characters[2].look.color, Color::Hex(0xFF0000));
    EXPECT_EQ(label.Layout().characters[3].look.color, Color());
}

TEST_F(LabelTest, FindsTheLinkUnderAPoint) {
    Label& label = Make("", {400, 160}, {.size = 40, .lineSpacing = 1.5f});
    label.SetRichText("<link=\"terms\">Terms</link><br>and<br><link=privacy>Privacy</link>");
    // Three lines of 40 * 1.5 = 60 around the middle of the box, y = 80, have their centres at
    // 140, 80 and 20.
    EXPECT_EQ(label.LinkAt({200, 140}), "terms");
    EXPECT_EQ(label.LinkAt({200, 80}), std::nullopt);
    EXPECT_EQ(label.LinkAt({200, 20}), "privacy");
    // Level with "Privacy" but left of it: a link reaches only as far as its text.
    EXPECT_EQ(label.LinkAt({10, 20}), std::nullopt);
}

TEST_F(LabelTest, RareSyllablesThatAFaceLeavesBlankStillShow) {
    Fonts& fonts = ui.GetFonts();
    for (const Face face : {Face::Body, Face::Display}) {
        const Glyph& glyph = fonts.Find(face, U'똠');
        EXPECT_TRUE(fonts.Picture(glyph, 30).sprite);
        // A picture alone proves little, since a question mark has one too.
        EXPECT_NE(glyph.index, fonts.Find(face, U'?').index);
    }
}

} // namespace
