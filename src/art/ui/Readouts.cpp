// Gauges, chips and the other things that show a value.

#include "art/ui/Behaviours.h"
#include "art/ui/Shapes.h"

namespace Tessaro::Art::Kit {
namespace {

// Stars builds this many pictures before its StarRow lights any of them.
constexpr int StarCount = 3;

// Sets the fill in a step, because there is no Graphic to set until the view's node has been
// built.
View Filled(View fill, float amount, FillMode mode) {
    return fill.Do([=](Node& node) {
        node.Require<Graphic>().SetFillMode(mode);
        node.Require<Graphic>().SetFillAmount(amount);
    });
}

// Pinned by its centre, so most of the disc hangs over the corner: at a diameter of 32 it reaches
// 16 - 6 = 10 past the right edge and 16 - 4 = 12 above the top.
View CornerDot(float diameter) {
    return Disc(Palette::Hot, diameter).Named("Badge").At(Anchor::TopRight, -6, -4).Pivot(Anchor::Center).PassTouches();
}

} // namespace

View Gauge(Color color, float amount) {
    const View fill = Shaped("Fill", color, {.slant = Slant}).Fill(InkBorder);
    // The subject makes a later Bind or Tint try the fill before the slab's own shape.
    return Slab(Raised).Named("Gauge").Height(34).Holding({Filled(fill, amount, FillMode::FromLeft)}).Subject("Fill");
}

View RingGauge(Color color, float diameter, float amount) {
    const View fill =
        Shaped("Fill", color, {.radius = ShapeStyle::Round, .thickness = diameter * 0.11f}).Fill(2 * InkBorder);
    return Disc(Palette::Panel, diameter)
        .Named("Ring")
        .Holding({Filled(fill, amount, FillMode::Clockwise)})
        .Subject("Fill");
}

View StatBar(const std::string& icon, Words name, Color color, float amount, Words value) {
    // The value is built first and pinned, so that it is the first label that Bind finds.
    constexpr float ValueWidth = 76;
    // The pinned value takes no turn in the row, so the right padding of 76 + 8 = 84 keeps the
    // gauge clear of it. In a row 702 wide the gauge is left with 702 - 84 - 34 - 136 - 2 * 12 =
    // 424.
    return Row({Heading(std::move(value)).Named("Value").TextSize(34).TextRight().Width(ValueWidth).At(Anchor::Right),
                Icon(icon, 34, color), Note(std::move(name), Palette::Paper).Named("Name").TextLeft().Width(136),
                Gauge(color, amount).Height(30)})
        .Named("Stat")
        .Gap(12)
        .Pad({.right = ValueWidth + 8})
        .Height(46)
        .Subject("Fill");
}

View Stars(int lit, float size) {
    const auto star = [=](int) { return Picture(size, size).Named("Star"); };
    return Row(Times(StarCount, star)).Named("Stars").Gap(size / 16).HugWidth().Do([=](Node& node) {
        node.Add<StarRow>().SetLit(lit);
    });
}

View GradeChip(const std::string& grade, float height) {
    constexpr float Aspect = 1.25f;
    return Picture("Sprites/rank/" + grade).Named("Grade").Size(height * Aspect, height);
}

View Chip(Words words, Color fill) {
    // The colour of the words is settled here from the fill, so tinting the slab later does not
    // change it.
    return Slab(fill).Named("Chip").Height(46).HugWidth().Pad(18, 0).Row(
        {Heading(std::move(words), InkFor(fill)).TextSize(26).HugWidth()});
}

// The amount fills what the icon leaves: 220 - 16 - 22 - 44 - 6 = 132 for gold, and 82 for the
// narrower pill.
View CurrencyPill(Currency currency, Words amount) {
    const bool isGold = currency == Currency::Gold;
    return Slab()
        .Named(isGold ? "Gold" : "Crank")
        .Size(isGold ? 220 : 170, 68)
        .Pad({16, 0, 22, 0})
        .Gap(6)
        .Row({CurrencyIcon(currency, 44), Heading(std::move(amount)).Named("Amount").TextRight()})
        .Subject("Amount");
}

View Readout(Words caption, Words value) {
    return Slab()
        .Named("Readout")
        .Height(92)
        .Pad(36, 0)
        .Row({Body(std::move(caption), Palette::Cool).Named("Caption").HugWidth(),
              Title(std::move(value)).Named("Value").TextRight()})
        .Subject("Value");
}

View Badge() {
    return CornerDot(32);
}

View Badge(Words count) {
    return CornerDot(46).Holding({Heading(std::move(count)).TextSize(SmallestText)});
}

} // namespace Tessaro::Art::Kit
