/*
 * Draws small scenes over a black backdrop and checks the red of chosen screen pixels. The fixture
 * puts the backdrop on the root and a 200 by 200 `square` at the lower left corner, so a pixel
 * that nothing red covers reads 0. Tests change the scene and then call RedAt, which takes a fresh
 * screenshot each time, or count the rows of a screenshot themselves.
 */
#include "UiTest.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiShape.h"

#include <ranges>

using namespace Platform;

namespace {

constexpr Color Black{0, 0, 0}, Red{1, 0, 0};

class DrawingTest : public Testing::UiTest {
protected:
    DrawingTest() { root.Add<UiShape>(Black); }

    /// The red of the screen at each point, in percent.
    std::vector<int> RedAt(std::initializer_list<Vec2> points) {
        const Bitmap shot = renderer.Screenshot();
        std::vector<int> reds;
        // Points count up from the bottom but bitmap rows count down from the top, so y = 0 reads
        // row Height() - 1.
        for (const glm::ivec2 point : points)
            reds.push_back(static_cast<int>(std::lround(shot.At(point.x, shot.Height() - 1 - point.y).r * 100)));
        return reds;
    }

    Node& square = Box(root, {0, 0}, {200, 200});
};

using testing::ElementsAre;

TEST_F(DrawingTest, PartFillsCoverTheRightQuarters) {
    struct Case {
        FillMode mode;
        float amount;
        std::vector<int> clockwiseFromTopRight;
    };
    UiShape& shape = square.Add<UiShape>(Red, ShapeStyle{.radius = ShapeStyle::Round});
    for (const auto& [mode, amount, expected] : {Case{FillMode::Clockwise, 0.25f, {100, 0, 0, 0}},
                                                 {FillMode::Clockwise, 0.75f, {100, 100, 100, 0}},
                                                 {FillMode::CounterClockwise, 0.75f, {0, 100, 100, 100}},
                                                 {FillMode::FromLeft, 0.5f, {0, 0, 100, 100}},
                                                 {FillMode::FromTop, 0.5f, {100, 0, 0, 100}}}) {
        shape.SetFillMode(mode);
        shape.SetFillAmount(amount);
        // Each point is about 71 from the centre of the square, inside a circle of radius 100, so
        // only the fill decides its colour.
        EXPECT_EQ(RedAt({{150, 150}, {150, 50}, {50, 50}, {50, 150}}), expected);
    }
}

TEST_F(DrawingTest, GroupsFadeAndClipsCutWhatIsBelowThem) {
    square.Add<UiClip>();
    square.Add<UiGroup>().alpha = 0.5f;
    Box(square, {100, 0}, {200, 200}).Add<UiShape>(Red.WithAlpha(0.8f));
    // Over black, 0.8 * 0.5 leaves 40 percent. The child spans x from 100 to 300, but the clip
    // ends it at 200.
    EXPECT_THAT(RedAt({{99, 100}, {100, 100}, {199, 100}, {200, 100}}), ElementsAre(0, 40, 40, 0));
}

TEST_F(DrawingTest, ASlicedImageStandsUprightAndKeepsItsBorderWhenResized) {
    Bitmap bitmap(30, 30, Black);
    bitmap.Copy(Bitmap(30, 8, Red), 0, 0);
    Sprite sprite = Sprite::Whole(Texture::Create(bitmap));
    sprite.border = {10, 10, 10, 10};
    Image& image = square.Add<Image>(sprite, ImageFit::Sliced);
    // The 8 red rows lie within the 10 row border and keep their size, covering y 192 to 199.
    // Plain stretching would redden 200 * 8 / 30 = 53 rows, y = 188 among them.
    EXPECT_THAT(RedAt({{100, 195}, {100, 188}, {100, 4}}), ElementsAre(100, 0, 0));

    image.GetRect().SetHeight(400);
    EXPECT_THAT(RedAt({{100, 395}, {100, 388}, {100, 195}}), ElementsAre(100, 0, 0));
}

TEST_F(DrawingTest, ACapitalIsCentredInItsBoxInsideItsOutline) {
    for (const Face face : {Face::Body, Face::Display}) {
        Label& label = square.GetOrAdd<Label>();
        label.SetText("I");
        label.SetStyle({.face = face, .size = 160, .outline = 12, .outlineColor = {0.4f, 0, 0}});
        const Bitmap shot = renderer.Screenshot();
        const auto rowsWith = [&](float red, int from) {
            return std::ranges::count_if(std::views::iota(from, from + 100), [&](int y) {
                // The narrow tolerance leaves out edge rows where two colours blend.
                return std::abs(shot.At(100, shot.Height() - 1 - y).r - red) < 0.02f;
            });
        };
        EXPECT_GT(rowsWith(1, 0), 50);
        // Equal counts in rows 0 to 99 and 100 to 199 put the letter's middle at y = 100.
        EXPECT_NEAR(rowsWith(1, 0), rowsWith(1, 100), 1);
        EXPECT_NEAR(rowsWith(0.4f, 100), 11, 1);
    }
}

} // namespace
