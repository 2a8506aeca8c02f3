// Like all tweens these run on game time unless given InRealTime, and end with what they change. The slides name
// their node as the one they move.
#pragma once

#include "platform/tween/Tween.h"

namespace Platform {

class Graphic;
class UiGroup;
class UiRect;

Tween FadeTo(Graphic& graphic, float alpha, float seconds);
Tween FadeTo(UiGroup& group, float alpha, float seconds);
Tween TintTo(Graphic& graphic, Color color, float seconds);
Tween SlideXTo(UiRect& rect, float x, float seconds);
Tween SlideYTo(UiRect& rect, float y, float seconds);

} // namespace Platform
