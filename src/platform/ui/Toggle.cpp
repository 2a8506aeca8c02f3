/*
 * Holds a state that a tap flips, and updates its marks before it tells listeners.
 */
#include "platform/ui/Toggle.h"

namespace Platform {

void Toggle::SetOn(bool on) {
    const bool changed = on != _on;
    _on = on;
    ShowState();
    if (changed) Changed.Emit(on);
}

void Toggle::ShowState() const {
    if (onMark) onMark->SetActive(_on);
    if (offMark) offMark->SetActive(!_on);
}

} // namespace Platform
