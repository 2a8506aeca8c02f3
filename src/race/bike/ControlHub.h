#pragma once

#include "foundation/BaseController.h"

namespace Tessaro {

/// The touch state that the input component beside it writes and the bike reads once a step. It also switches that
/// input on and off with the race.
class ControlHub : public BaseController {
public:
    /// A steering touch is held.
    bool IsTouched = false;
    /// Positive turns left. Tap steering stays within -1..1; a long swipe goes beyond.
    float TurnRatio = 0;
    /// Emitted when the hub resets, so that the input forgets its fingers.
    Signal<> ResetInput;

    /// Whether the booster was asked for. Reading clears the request, and nothing else does.
    bool IsTurnOnBooster();
    void SetIsTurnOnBooster(bool requested) { _isSwipeUp = requested; }

    /// Resets the control and switches the input off.
    void Init();
    /// Drops the touch: a finger that is still down counts again only after it has been lifted.
    void ResetControl();
    void SetInputDisable();
    void SetInputEnable();

private:
    void RegisterEvent() override;
    void UnRegisterEvent() override;
    void DropTouch();
    void SwitchInput(bool on);

    bool _isSwipeUp = false;
};

} // namespace Tessaro
