#pragma once

#include "platform/ui/Control.h"

namespace Platform {

class Toggle final : public Control {
public:
    /// On every change, the code's as well as the player's.
    Signal<bool> Changed;
    /// Each is active only in its state; both may be empty.
    Ref<Node> onMark;
    Ref<Node> offMark;

    bool IsOn() const { return _on; }
    void SetOn(bool on);

private:
    void OnStart() override { ShowState(); }
    void OnTapped(const PointerEvent&) override { SetOn(!_on); }
    void ShowState() const;

    bool _on = false;
};

} // namespace Platform
