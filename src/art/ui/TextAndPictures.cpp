// Text, pictures and motion.

#include "art/ui/Kit.h"
#include "foundation/assets/AssetManager.h"
#include "platform/animation/Animator.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Tessaro::Art::Kit {
namespace {

constexpr TextStyle DisplayFace{
    .face = Face::Display, .slant = TextSlant, .lineSpacing = 1.1f, .weight = 0.008f, .outlineColor = Palette::Ink};
constexpr TextStyle BodyFace{.face = Face::Body, .lineSpacing = 1.35f, .outlineColor = Palette::Ink};

// The words are resolved when the node is built, not when the view is described. OneLineHigh has
// to precede TextSize, which works out the height only for a side that is already one line high: a
// size of 38 gives 38 * 1.3 = 49.4.
View Text(Words words, Color color, const TextStyle& face, float size) {
    const auto make = [=](Node& node) { node.Add<Label>(words.Resolve(), face, color); };
    return View("Text", make).OneLineHigh().TextSize(size);
}

View Animated(View view, Clip clip) {
    return view.Do([clip = std::move(clip)](Node& node) { node.Add<Animator>(clip, TimeBase::Real); });
}

} // namespace

std::string Words::Resolve() const {
    // Raw letters and empty text are never looked up.
    if (!isKey || text.empty()) return text;
    if (AssetManager::InstanceExists()) return AssetManager::Instance()->GetString(text);
    // Without a shared instance, a temporary one is set up for this single lookup, and again for
    // the next.
    AssetManager unregistered;
    unregistered.Init();
    return unregistered.GetString(text);
}

Words Raw(std::string letters) {
    Words words;
    words.text = std::move(letters);
    return words;
}

// Outlined follows the size and takes its measures from it: at 96 the outline is 7.2 wide and the
// shadow falls 3.36.
View Shout(Words words, Color color) {
    return Text(std::move(words), color, DisplayFace, 96).Outlined();
}

View Title(Words words, Color color) {
    return Text(std::move(words), color, DisplayFace, 56);
}

View Heading(Words words, Color color) {
    return Text(std::move(words), color, DisplayFace, 38);
}

View Body(Words words, Color color) {
    return Text(std::move(words), color, BodyFace, 28);
}

View Note(Words words, Color color) {
    return Text(std::move(words), color, BodyFace, SmallestText);
}

View Paragraph(Words words, Color color) {
    // Replaces the height of one line, so that Arrange adds a TextFit and the label grows with its
    // wrapped lines.
    return Body(std::move(words), color).HugHeight();
}

View Icon(const std::string& name, float size, Color color) {
    return Picture("Icons/" + name).Named("Icon").Size(size).Tint(color);
}

View Picture(const std::string& path) {
    return Picture(Use<Resources>().RequireSprite(path));
}

View Picture(Sprite sprite) {
    // A sprite with a border is sliced, so its edges keep their thickness at other sizes. One
    // without is fitted inside the rectangle in its own proportions.
    const ImageFit fit = sprite.border == Insets{} ? ImageFit::Contain : ImageFit::Sliced;
    return View("Picture", [=](Node& node) { node.Add<Image>(sprite, fit); })
        .Size(sprite.nativeSize.x, sprite.nativeSize.y);
}

// Starts with an empty sprite, for a component to fill in later, as the row of stars does.
View Picture(float width, float height) {
    return Picture(Sprite{}).Size(width, height);
}

View CurrencyIcon(Currency currency, float size) {
    return Picture(currency == Currency::Gold ? "Sprites/coin" : "Sprites/crank").Named("Icon").Size(size);
}

View Spinner(float size) {
    constexpr float SecondsPerTurn = 1.4f;
    return Animated(
        CurrencyIcon(Currency::Crank, size).Named("Spinner"),
        Clip(SecondsPerTurn).Loop().Linear().Rotation("", {{0, {0, 0, 0}}, {SecondsPerTurn, {0, 0, -360}}}));
}

View Pulsing(View view) {
    return Animated(std::move(view), Clip(1.1f).Loop().Scale("", {{0, 1}, {0.55f, 1.06f}, {1.1f, 1}}));
}

View Bobbing(View view, float height) {
    return view.Do([=](Node& node) {
        // The resting place is known only once the node has been placed, so the clip is made
        // inside the step and not handed to Animated.
        const Vec3 rest = node.LocalPosition();
        node.Add<Animator>(Clip(1.6f).Loop().Position("", {{0, rest}, {0.8f, rest + Up * height}, {1.6f, rest}}),
                           TimeBase::Real);
    });
}

View Blinking(View view) {
    // Relies on the UiGroup that Faded adds in an earlier step.
    const auto setAlpha = [](Node& node, float alpha) { node.Require<UiGroup>().alpha = alpha; };
    return Animated(view.Faded(1), Clip(1.4f).Loop().Drive("", {{0, 1}, {0.7f, 0.35f}, {1.4f, 1}}, setAlpha));
}

View Popping(View view, float delay) {
    constexpr float Rise = 0.18f;
    constexpr float Seconds = 0.3f;
    // The wait is part of the clip. With a delay of 0.2 the scale is 0 at 0.2 seconds, 1.15 at
    // 0.38 and 1 at 0.5, where the clip ends.
    Clip::Keys<float> scale{{delay, 0}, {delay + Rise, 1.15f}, {delay + Seconds, 1}};
    return Animated(std::move(view), Clip(delay + Seconds).Scale("", scale));
}

} // namespace Tessaro::Art::Kit
