#include "platform/ui/Control.h"

#include <utility>

namespace Platform {

void Control::SetInteractable(bool interactable) {
    if (std::exchange(_interactable, interactable) == interactable) return;
    SetPressed(false);
    InteractableChanged.Emit(interactable);
}

void Control::SetPressed(bool pressed) {
    pressed &= _interactable;
    if (std::exchange(_pressed, pressed) != pressed) PressedChanged.Emit(pressed);
}

void Control::OnPointerClick(const PointerEvent& event) {
    if (_interactable) OnTapped(event);
}

} // namespace Platform
