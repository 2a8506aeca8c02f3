// The lobby is the menu scene: every screen and pop-up is a node of it, and UIController shows one screen at a time.
// Screens reach each other through the bus alone. A screen that raises `UIShowPopUp` notes that its pop-up is open and
// ignores the back key until it hears `UIHidePopUp`, which the pop-up raises when it is deactivated.
#pragma once

#include "foundation/GameEventManager.h"
#include "foundation/Prelude.h"
#include "foundation/audio/AudioItem.h"

namespace Tessaro::Ui {

/// What the lobby's screens share.
class BasePresenter : public Platform::Component {
protected:
    BasePresenter() = default;

    /// Raises the event of the screen to go back to, and hides this one.
    virtual void GoBack(GameEvent gameEvent);
    virtual void DisablePopUp(Node& popUp);
    virtual void SetSelfActive(bool active);

    /// True while a request shows its spinner or the timed box is being opened.
    bool IsBlocked() const;
    /// Takes this frame's press of the back key, unless input is blocked or the screen is covered. Ask it last.
    bool TakeBackKey() const;
    void PlayButtonSound(AudioItem item) const;
};

} // namespace Tessaro::Ui
