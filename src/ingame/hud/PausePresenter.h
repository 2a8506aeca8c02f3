#pragma once

#include "foundation/Prelude.h"
#include "platform/storage/Resources.h"

namespace Platform {
class Button;
class Graphic;
class Label;
class Slider;
} // namespace Platform

namespace Tessaro {

namespace Transfrom {
class InputController;
}
class UserInputController;

/// The panel over a paused race: the steering settings, and home, resume and restart. After a resume it counts three
/// seconds of real time with the panel hidden, lets the race run, and switches its own node off.
class PausePresenter : public Component {
public:
    // Set by the scene. Each button's node carries its Image.
    SpriteAtlas _spriteAtlas;
    Ref<Node> panel;
    Ref<Label> _sensitiveTitle;
    Ref<Graphic> backGround;
    Ref<Slider> slider;
    Ref<Button> homeButton;
    Ref<Button> resumeButton;
    Ref<Button> restartButton;
    Ref<Button> inputTypeButton;
    Ref<Button> flipButton;
    /// It removes itself when it has played.
    Template countDown;
    /// Either may be empty.
    Ref<Transfrom::InputController> _inputController;
    Ref<UserInputController> _userInputController;

    /// Shows the panel afresh, which calls off a resume.
    void Init();

    void GoResume();
    void GoHome();
    void GoRestart();
    void ToggleFlip();
    void ChangeInputType();
    /// No control is bound to the camera option, so it has no icon to set.
    void ToggleCamera();
    void SetCameraIcon() {}

private:
    void OnActivate() override { Init(); }
    void OnDeactivate() override;
    void OnFrame() override;

    void BindSlider();
    void BindButtons();
    void SetFlipIcon() const;
    void SetInputTypeIcon() const;
    /// `name` is the sprites' common stem, such as "btnHome".
    void Dress(const Button& button, const std::string& name) const;
    void RunRace();

    DisposableGroup _compositeDisposable;
    /// From the press of resume until the panel is opened again.
    bool _resume = false;
    Ref<Node> _isShownCountDown;
};

} // namespace Tessaro
