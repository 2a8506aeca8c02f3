#pragma once

#include "platform/ui/Control.h"

namespace Platform {

/// A horizontal slider, set by a tap or a sideways drag. The handle travels the width of its parent.
class Slider final : public Control, public DragHandler {
public:
    explicit Slider(float min = 0, float max = 1) : _min(min), _max(max), _value(min) {}

    /// On every change, the code's as well as the player's.
    Signal<float> Changed;
    /// The slider moves the right anchor of the fill and both anchors of the handle; both may be empty.
    Ref<UiRect> fill;
    Ref<UiRect> handle;

    float Value() const { return _value; }
    /// Clamped to the range.
    void SetValue(float value);

private:
    void OnStart() override { ShowValue(); }
    void OnTapped(const PointerEvent& event) override { MoveTo(event.position); }
    bool AcceptsDrag(const PointerEvent& event) const override;
    void OnDrag(const PointerEvent& event) override { MoveTo(event.position); }
    void MoveTo(Vec2 screenPoint);
    void ShowValue() const;

    float _min;
    float _max;
    float _value;
};

} // namespace Platform
