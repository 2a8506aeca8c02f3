// The words that the tutorials' pages are laid out in. A page speaks from under the HUD's bars and is answered at the
// bottom, which leaves the rider in view between them.
#pragma once

#include "art/ui/Kit.h"
#include "ingame/tutorial/TutorialViews.h"

namespace Tessaro::Scenes::Coaching {

using Art::Kit::View;
using Art::Kit::Views;

inline constexpr float CardWidth = 750 - 2 * Art::Kit::Margin;
inline constexpr float SpeechHeight = 232;
/// From the top of the safe area to a page's speech.
inline constexpr float SpeechDepth = 268;

enum class Speaker { Coach, Mechanic };
enum class Gesture { Tap, Swipe, Boost };

/// A hidden, screen-filling node with a `T`, and the views that `content` lays out for it.
template <class T, class Content>
View Scripted(std::string name, Ref<T>& field, Content content) {
    const auto build = [&field, content](Node& node) {
        field = node.Add<T>();
        for (const View& part : content(*field))
            part.AddTo(node);
    };
    return View(std::move(name)).Do(build).Hidden();
}

/// A hidden, screen-filling page that no touch stops at.
View Sheet(std::string name, Views children);
/// Pins a view to the top or the bottom of the screen, by its middle, so that it springs in on the spot.
View FromTop(View view, float depth, float x = 0);
View FromBottom(View view, float level, float x = 0);

/// The speaker beside a paper card, whose "Speech" is the subject.
View Speech(Speaker speaker = Speaker::Coach);
/// The coach's Speech in its usual place during a ride.
View RideSpeech(Ref<Label>& text);
/// A Speech that is written out letter by letter.
View TypedSpeech(Ref<Ui::Tutorial::TextComponent>& typewriter);

/// The yellow "Next", where it stands during a ride: under the rider, between the HUD's speed and its booster ring. It
/// is hidden.
View NextButton();
/// Its width, for a page that stands it elsewhere.
inline constexpr float NextWidth = 230;
/// A small button for the top right corner. It is hidden.
View SkipButton();

/// A hand whose fingertip is its pivot.
View Hand(float size = 110);
/// A hand that keeps pointing down at the middle of its parent's top edge.
View PointingHand();
/// A throbbing frame, to put around what a page talks about.
View Spotlight(float width, float height, float radius = 18);
/// Chevrons that run up the road ahead of the rider.
View SpeedArrows();
/// A small phone on which a hand acts the gesture out, over and over.
View Demo(Gesture gesture);

/// The steering chooser, which is hidden.
View Chooser(Ref<Ui::Tutorial::BasicSelection>& chooser);
/// A ribbon across the screen over rays and stars, whose "Title" is the subject. It is hidden.
View Cheer(Views below = {});

} // namespace Tessaro::Scenes::Coaching
