/*
 * Passes the pointer notices of its node on as signals, so that other code can react without being
 * a handler.
 */
#pragma once

#include "platform/core/Component.h"
#include "platform/reactive/Signal.h"
#include "platform/ui/Pointer.h"

namespace Platform {

/// An invisible rectangle that stops touches and reports them.
class TouchArea final : public Component, public PointerHandler {
public:
    Signal<PointerEvent> Pressed;
    // Also comes without a click, as when the touch is cancelled or another node takes the drag.
    Signal<PointerEvent> Released;
    Signal<PointerEvent> Clicked;

private:
    void OnPointerDown(const PointerEvent& event) override { Pressed.Emit(event); }
    void OnPointerUp(const PointerEvent& event) override { Released.Emit(event); }
    void OnPointerClick(const PointerEvent& event) override { Clicked.Emit(event); }
};

} // namespace Platform
