#pragma once

#include "platform/reactive/Signal.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/UiRect.h"

namespace Platform {

/// What all widgets that can be pressed share. Its whole rectangle takes touches, with or without a graphic.
class Control : public Component, public PointerHandler {
public:
    /// For its looks.
    Signal<bool> PressedChanged;
    Signal<bool> InteractableChanged;
    /// Makes a small control easier to hit.
    float touchMargin = 0;

    UiRect& GetRect() const { return UiRect::Of(GetNode()); }
    bool IsPressed() const { return _pressed; }
    /// One that is not still stops touches, but does nothing.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);

protected:
    void SetPressed(bool pressed);
    void OnDeactivate() override { SetPressed(false); }

private:
    /// A click, while interactable.
    virtual void OnTapped(const PointerEvent& event) = 0;

    void OnPointerDown(const PointerEvent&) final { SetPressed(true); }
    void OnPointerCrossed(bool inside) final { SetPressed(inside); }
    void OnPointerUp(const PointerEvent&) final { SetPressed(false); }
    void OnPointerClick(const PointerEvent& event) final;
    float TouchMargin() const final { return touchMargin; }

    bool _interactable = true;
    bool _pressed = false;
};

} // namespace Platform
