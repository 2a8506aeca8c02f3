#pragma once

#include "platform/ui/Control.h"

namespace Platform {

class Button final : public Control {
public:
    Signal<> Clicked;

private:
    void OnTapped(const PointerEvent&) override { Clicked.Emit(); }
};

} // namespace Platform
