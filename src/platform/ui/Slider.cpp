/*
 * Keeps a value within a range and shows it through anchors, so that fill and handle are placed as
 * shares of their parents; taps and drags both go through MoveTo.
 */
#include "platform/ui/Slider.h"

#include "platform/ui/Placement.h"

namespace Platform {

void Slider::SetValue(float value) {
    const float before = _value;
    _value = std::clamp(value, _min, _max);
    ShowValue();
    // Sends a copy, so a listener that calls SetValue does not alter the number being sent.
    if (_value != before) Changed.Emit(float{_value});
}

bool Slider::AcceptsDrag(const PointerEvent& event) const {
    return IsInteractable() && event.MainAxis() == AlongX;
}

void Slider::MoveTo(Vec2 screenPoint) {
    if (!IsInteractable()) return;
    // The handle's anchors are shares of its parent, so the touch is measured along that same
    // rectangle.
    const Placement track = Placement::Of(handle ? *handle->GetNode().Parent() : GetNode());
    SetValue(Lerp(_min, _max, InverseLerp(track.area.min.x, track.area.max.x, track.ToLocal(screenPoint).x)));
}

void Slider::ShowValue() const {
    const float share = InverseLerp(_min, _max, _value);
    if (fill) fill->anchorMax.x = share;
    if (handle) handle->anchorMin.x = handle->anchorMax.x = share;
}

} // namespace Platform
