#pragma once

#include "data/models/ModelsFwd.h"
#include "foundation/Prelude.h"
#include "platform/animation/Animator.h"
#include "platform/math/Color.h"

namespace Platform {
class Button;
class Graphic;
class Image;
class Label;
class VirtualCamera;
} // namespace Platform

namespace Tessaro {

class InGameEffectController;
namespace Bike {
class BikeController;
}
namespace Ui {
class BikeStatComponent;
namespace main {
class GoodsPresenter;
}
} // namespace Ui

/// The upgrade scene: one attempt at enhancing one bike. It sends the request and plays its show at the same time, and
/// holds the result back until the garage hands it over. It destroys itself when it closes.
class BikeUpgradeEffectController : public Component {
public:
    static constexpr int MaxLevel = 15;
    /// Real seconds after opening in which the enhance button takes no press: the second tap of a double tap on the
    /// garage's own enhance button lands on it, and must not spend before the player has seen the costs. The tutorial's
    /// free attempt has no such wait.
    static constexpr double ArrivalSeconds = 0.5;

    // Set by the template.
    Ref<VirtualCamera> _cameraFar;
    Ref<VirtualCamera> _cameraNear;
    Ref<Node> _upgradeEffect;
    Ref<Node> _resultEffect;
    AnimatorController _bikeWheelAnimation;
    Ref<Node> _resultCanvas;
    Ref<Node> _startCanvas;
    Ref<Button> _backButton;
    Ref<Button> _enhanceButton;
    Ref<Button> _closeButton;
    Ref<Label> _bikeName;
    Ref<Label> _enhanceText;
    Ref<Label> _requiredCrank;
    Ref<Label> _requiredGold;
    Ref<Label> _title;
    Ref<Label> _failedMessage;
    Ref<Label> _closeText;
    Ref<Image> _bikeGrade;
    Ref<Image> _bikeLevelImage;
    Ref<Ui::BikeStatComponent> _bikeStatComponent;
    Ref<Graphic> _flashEffect;
    Color _flashLandingColor{0.2f, 0.2f, 0.2f, 1};
    /// Seconds from the cut to the near camera until the flash is white, of its rise, and of each of its two falls.
    float _flashTurnOnOffset = 3.3f;
    float _flashTurnOnDurtaion = 0.2f;
    float _flashTurnOffDurtaion = 0.3f;
    Ref<Ui::main::GoodsPresenter> _goodsPresenter;

    // Set by the garage, before Init.
    std::string BikeId = "2001";
    int BikeLevel = 1;
    std::shared_ptr<NewBikeCardModel> BikeModel;
    Ref<InGameEffectController> EffectController;

    /// In the tutorial the attempt is free, and the scene cannot be left before it.
    void Init(bool tutorial);
    void Play();
    /// Lets the show go on to its result.
    void SetResult(bool success);
    void Destroy();

private:
    /// What the show waits for.
    struct EffectRoutine {
        void SetFinish(bool success) { *this = {true, success}; }

        bool _isFinished = false;
        bool IsSuccess = false;
    };

    void OnCreate() override;
    void OnFrame() override;
    void OnDeactivate() override;

    void BindEnhanceButton();
    void ShowInfo() const;
    void ShowWheelEffect() const;
    void Enhance();
    Routine PlayEffect();
    void LookFrom(const VirtualCamera& view) const;
    void ShowResult(bool success);

    /// What a failure added to the next attempt's chance, in percentage points.
    double _addChance = 0;
    /// As the server tells it: a repeated lesson succeeds without adding a level.
    int _levelReached = 0;
    bool _popUpOpend = false;
    Ref<Bike::BikeController> _bc;
    bool _tutorial = false;
    bool _duringAnimation = false;
    std::optional<EffectRoutine> _effectRoutine;
};

} // namespace Tessaro
