/*
 * Expresses fades, tints and slides as a getter, a setter and a goal for TweenTo. The slides write
 * through SetOffset for one axis, which reads the other axis back at that moment, so an x slide
 * and a y slide can run on one rectangle together.
 */
#include "platform/ui/UiTweens.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace Platform {
namespace {

template <class Target, class Getter, class Setter, class Value>
Tween TweenProperty(Target& target, Getter get, Setter set, Value to, float seconds) {
    // Binding the address of the target lets one template take member functions, a data member
    // such as `&UiGroup::alpha`, or a lambda whose first parameter is a pointer.
    return TweenTo(target, std::bind_front(get, &target), std::bind_front(set, &target), to, seconds);
}

Tween SlideAlong(UiRect& rect, UiAxis axis, float to, float seconds) {
    const auto get = [&rect, axis] { return rect.Offset()[axis]; };
    const auto set = [&rect, axis](float offset) { rect.SetOffset(axis, offset); };
    return TweenTo(rect, get, set, to, seconds).Moving(rect.GetNode());
}

} // namespace

Tween FadeTo(Graphic& graphic, float alpha, float seconds) {
    return TweenProperty(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds);
}

Tween FadeTo(UiGroup& group, float alpha, float seconds) {
    const auto set = [](UiGroup* target, float value) { target->alpha = value; };
    return TweenProperty(group, &UiGroup::alpha, set, alpha, seconds);
}

Tween TintTo(Graphic& graphic, Color color, float seconds) {
    return TweenProperty(graphic, &Graphic::GetColor, &Graphic::SetColor, color, seconds);
}

Tween SlideXTo(UiRect& rect, float x, float seconds) {
    return SlideAlong(rect, AlongX, x, seconds);
}

Tween SlideYTo(UiRect& rect, float y, float seconds) {
    return SlideAlong(rect, AlongY, y, seconds);
}

} // namespace Platform
