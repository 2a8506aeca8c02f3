#pragma once

#include "foundation/Prelude.h"
#include "platform/math/Curve.h"

namespace Platform {
class PanGesture;
class SwipeGesture;
enum class GestureState;
} // namespace Platform

namespace Tessaro {

class ControlHub;
class IPlayView;

/// Turns the player's finger into steering and booster requests for the ControlHub on the same node. It reads the
/// steering settings anew whenever it is switched on.
class UserInputController : public Component {
public:
    enum class SteerInputType { SWIPE, TAP };
    enum class BoosterInputType { NONE, UP_SWIPE, DOWN };
    enum class SteerSide { LEFT = -1, CENTER, RIGHT };

    // Set by the scene.
    /// Extra gain by how far the finger has been dragged, in screen widths.
    Curve _sensitiveRatioCurve;
    Ref<IPlayView> _inGamePlayViewController;
    BoosterInputType BoosterType = BoosterInputType::UP_SWIPE;

    /// Both setters also store the setting.
    void SetIsFlipControl(bool flip);
    void SetSteerType(SteerInputType type);
    SteerInputType SteerType() const { return _steerType; }

    /// Makes every gesture forget its fingers and hides the steering marks.
    void ResetControl();

private:
    void OnActivate() override;
    void OnDeactivate() override;

    void OnPan(GestureState state);
    void OnSwipe(GestureState state);
    void UpdatePan();
    float SteerByTap();
    float SteerBySwipe();
    void RequestBooster();
    void HideSteering();

    float _sensitivity = 1;
    std::shared_ptr<SwipeGesture> _swipeRecognizer;
    std::shared_ptr<PanGesture> _panRecognizer;
    Ref<ControlHub> _controlHub;
    bool _isFlip = true;
    SteerInputType _steerType = SteerInputType::SWIPE;
    SteerSide _isPrevSide = SteerSide::CENTER;
    float _steerContinuousTime = 0;
};

} // namespace Tessaro
