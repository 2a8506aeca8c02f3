/*
 * Draws a calendar cell's passed look at once, and today's as a highlight that is followed by the
 * passed look 1.2 seconds later.
 */
#include "lobby/attendance/AttendanceComponent.h"

#include "platform/reactive/Timers.h"
#include "platform/ui/Graphic.h"

namespace Tessaro::Ui::Splash {
namespace {

constexpr Color PassedColor{1, 1, 1, 0.3f};
constexpr double SecondsUntilTicked = 1.2;

} // namespace

void AttendanceComponent::SetPassed() const {
    for (const Ref<Graphic>& part : {MainImage, days, count, BoxImage})
        part->SetColor(PassedColor);
    CheckedImage->SetActive(true);
}

void AttendanceComponent::SetToday() {
    if (effect) effect->SetActive(true);
    // SetPassed leaves the highlight on.
    After(this, SecondsUntilTicked, [this] { SetPassed(); });
}

} // namespace Tessaro::Ui::Splash
