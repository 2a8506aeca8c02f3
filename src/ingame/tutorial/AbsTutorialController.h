#pragma once

#include "ingame/tutorial/Tutoring.h"
#include "race/flow/ITutorialInterface.h"

namespace Tessaro {
class BasicPopupComponent;
}

namespace Tessaro::Ui::Tutorial {

/// Base of the tutorials that run inside a race. The ride stands still for two reasons, which are kept apart: a guide
/// (`IsPause`) and a dialog. It moves again when neither holds it.
class AbsTutorialController : public Component, public ITutorialInterface {
public:
    /// A guide holds the ride.
    bool IsPause = false;
    /// The tutorial has taken the race over, and with it the back key and the pause.
    bool IsStart = false;

    /// Whether the race of this scene has been taken over.
    static bool HasTakenOver();

    /// Slows the ride to a stop within a second.
    void Pause();
    /// Brings the ride back to speed and runs `action` a second later. Under a dialog it only lifts the guide's hold.
    void Resume(std::function<void()> action = {});
    /// Ends the ramp at full speed.
    void StopTimer();
    /// Ends the ramp where it is.
    void ResetTimer() { _timeScale.Dispose(); }
    /// The dialog that a player finds on coming back from the background.
    void ShowPause();

protected:
    void OnActivate() override;
    void OnDeactivate() override;

    /// Has the player's bike report its tutorial points and the finish here.
    void FollowBike();
    Ref<ITutorialInterface> AsReceiver() { return {*this, *this}; }

    void StartRamp(float targetScale, std::function<void()> action = {});
    /// The dialog that offers to leave, unless one is open. Cancelling it lets the ride go on.
    void AskToLeave(const std::string& bodyKey, const std::string& cancelKey, std::function<void()> onConfirm);
    /// What every way out does first: no dialog stays behind, and time runs.
    void ReleaseRace();

private:
    /// The dialog of the back key.
    virtual void OfferToLeave() = 0;

    void OnFrame() override;
    void NoteRideUnderWay() { _rideUnderWay = true; }
    void Freeze();
    void CloseDialog();
    void CarryOn();

    Subscription _timeScale;
    /// The open dialog, if any.
    Ref<BasicPopupComponent> _popUpObject;
    /// The pause dialog does not give way to the back key.
    bool _backClosesPopUp = false;
    /// The count-down is over.
    bool _rideUnderWay = false;
};

} // namespace Tessaro::Ui::Tutorial
