/*
 * Builds the count before a start as a template that runs by itself and then removes its own node.
 * One clip of 3.7 seconds drives it all: it scales the figures, calls ShowBeat to pick the figure
 * and colour the lamps, and raises events for the sounds and the end. Clip and views meet by node
 * name, so both take their names from FigureName and LampName.
 */
#include "art/ui/Shapes.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/audio/BikeAudioPlayer.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Canvas.h"
#include "scenes/race/ui/RaceViews.h"

namespace Tessaro::Scenes {

namespace {

using namespace Art;
using namespace Art::Kit;

constexpr int Beats = 3;
constexpr float GoSeconds = 0.7f;
constexpr const char* BeatEvent = "Beat";
constexpr const char* EndEvent = "End";

// Beats 0, 1 and 2 give Count3, Count2 and Count1; beat 3 gives Go.
std::string FigureName(int beat) {
    return beat == Beats ? "Go" : "Count" + std::to_string(Beats - beat);
}

std::string LampName(int beat) {
    return "Lamp" + std::to_string(beat);
}

/// The starting lights: one more turns red with each beat, and all turn green at the go.
View Lamps() {
    const auto lamp = [](int beat) { return Disc(Raised, 62).Named(LampName(beat)); };
    return Slab().Named("Lamps").Size(340, 112).At(Anchor::Center, 0, 356).Row(Times(Beats, lamp));
}

View Figure(int beat) {
    const AssetManager& assets = *AssetManager::Instance();
    const Sprite sprite = beat == Beats ? assets.GetStartImage(false) : assets.GetStartTimer(Beats - beat);
    return Picture(sprite).Named(FigureName(beat)).At(Anchor::Center, 0, 140);
}

void ShowBeat(Node& root, float progress) {
    // Progress runs from 0 to 1 over 3.7 seconds. At 0.5 that is 1.85, so beat 1 is on: Count2
    // shows, and lamps 0 and 1 are red. At 1 it is 3.7, which still cuts down to 3, the go.
    const int now = static_cast<int>(progress * (Beats + GoSeconds));
    for (int beat = 0; beat <= Beats; ++beat)
        root.Find(FigureName(beat))->SetActive(beat == now);
    for (int beat = 0; beat < Beats; ++beat) {
        const Color light = now == Beats ? Palette::Health : beat <= now ? Palette::Hot : Raised;
        root.Find("Lamps/" + LampName(beat))->Require<Graphic>().SetColor(light);
    }
}

Clip Counting() {
    constexpr float End = Beats + GoSeconds;
    Clip clip(End);
    for (int beat = 0; beat < Beats; ++beat) {
        const auto at = static_cast<float>(beat);
        clip.Scale(FigureName(beat), {{at, 1.9f}, {at + 0.14f, 0.95f}, {at + 0.24f, 1.05f}, {at + 1, 0.92f}});
        // Beats sound at 0, 1 and 2 seconds; the go raises no such event.
        clip.Event(at, BeatEvent);
    }
    return clip.Scale(FigureName(Beats), {{Beats, 0.5f}, {Beats + 0.12f, 1.2f}, {End, 1.35f}})
        .Scale("Lamps", {{0, 0}, {0.15f, 1.1f}, {0.25f, 1}})
        .Drive("", {{End - 0.25f, 1}, {End, 0}}, [](Node& node, float alpha) { node.Require<UiGroup>().alpha = alpha; })
        .Code(ShowBeat)
        .Event(End, EndEvent);
}

} // namespace

Template CountDownTemplate(TimeBase timeBase) {
    return {"CountDown", [timeBase](Node& root) {
                Stack({Lamps()}).Holding(Times(Beats + 1, Figure)).PassTouches().BuildOn(root);
                // Picks the first figure before the animator's first step; otherwise the four
                // figures, which share one place, could show on top of each other.
                ShowBeat(root, 0);
                root.Add<Animator>(Counting(), timeBase).EventRaised.Subscribe(root, [&root](const std::string& event) {
                    event == EndEvent ? root.Destroy() : PlaySound(AudioItem::UI_ALERT_2);
                });
            }};
}

} // namespace Tessaro::Scenes
