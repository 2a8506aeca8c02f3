/*
 * Makes the words that grade a drift and stores them as templates in the effect controller. The
 * two lower grades use a clip that wobbles and sinks, the three higher ones a clip that slams in
 * and rises. Both clips pass through Fading, which adds the shared fade and the closing event.
 */
#include "art/effects/CanvasEffects.h"
#include "ingame/hud/DriftEvaluationUiEffectController.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Canvas.h"
#include "race/bike/InGameEffectController.h"
#include "scenes/race/ui/RaceViews.h"

namespace Tessaro::Scenes {

namespace {

using namespace Art;
using namespace Art::Kit;

// Every clip here has this length, and Fading places its last keys by it.
constexpr float Seconds = 1.1f;

Clip Fading(Clip clip) {
    // The word appears within 0.06 seconds, holds until 0.85 and is gone at 1.1, when "OnFinished"
    // is raised.
    const auto fade = [](Node& node, float alpha) { node.Require<UiGroup>().alpha = alpha; };
    return clip.Drive("", {{0, 0}, {0.06f, 1}, {Seconds - 0.25f, 1}, {Seconds, 0}}, fade).Event(Seconds, "OnFinished");
}

/// Slams in, and floats up.
Clip Praise() {
    return Fading(Clip(Seconds)
                      .Scale("Word", {{0, 1.7f}, {0.12f, 0.94f}, {0.22f, 1}})
                      .Position("Word", {{0.6f, Vec3(0)}, {Seconds, {0, 36, 0}}}));
}

/// Wobbles, and sinks.
Clip Pity() {
    return Fading(
        Clip(Seconds)
            .Rotation("Word", {{0, {0, 0, 8}}, {0.12f, {0, 0, -7}}, {0.26f, {0, 0, 3}}, {Seconds, {0, 0, -6}}})
            .Position("Word", {{0.5f, Vec3(0)}, {Seconds, {0, -40, 0}}}));
}

/// A `burst` of 0 is none.
Template Grade(const char* key, Color color, float textSize, const Clip& clip, float burst = 0) {
    // The root has no size, so the word is centred on the point where the grade is placed. It
    // starts fully faded, so nothing flashes up before the clip's first step.
    return View(key)
        .Size(0)
        .Holding({Shout(key, color).Named("Word").TextSize(textSize).Width(720)})
        .Faded(0)
        .Do([=](Node& node) {
            if (burst > 0) AddPressBurst(node, burst, color);
            node.Add<Animator>(clip);
            node.Add<DriftEvaluationUiEffectController>();
        })
        .AsTemplate();
}

} // namespace

void SetDriftGrades(InGameEffectController& effects, Node& parent) {
    // Grades are placed under this node, so it has to live as long as the controller uses it.
    effects._evalParent = parent;
    // Text size climbs with the grade from 84 to 128, and the top two add a burst.
    effects._evalOops = Grade("gradeOops", Palette::Hot, 84, Pity());
    effects._evalSoClose = Grade("gradeSoClose", Palette::Orange, 84, Pity());
    effects._evalNice = Grade("gradeNice", Palette::Health, 100, Praise());
    effects._evalAwesome = Grade("gradeAwesome", Palette::Cool, 112, Praise(), 200);
    effects._evalPerfect = Grade("gradePerfect", Palette::Gold, 128, Praise(), 280);
}

} // namespace Tessaro::Scenes
