/*
 * Runs an enhancement attempt as two strands, a server request and an effect sequence. Enhance
 * raises MyBikeEffect, which the garage answers with Play, and then sends the request; the reply
 * updates the hub and raises EnhanceResult. PlayEffect pauses until SetResult delivers the
 * outcome, which ShowResult then displays. BikeId, BikeLevel, BikeModel and EffectController must
 * be filled in before Init, which uses them all.
 */
#include "lobby/garage/BikeUpgradeEffectController.h"

#include "data/models/BikeCardModel.h"
#include "foundation/CDebug.h"
#include "foundation/GameEventManager.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/ui/Clicks.h"
#include "foundation/ui/Messages.h"
#include "foundation/ui/PopupTemplate.h"
#include "lobby/cards/BikeStatComponent.h"
#include "lobby/garage/MyBikeEffect.h"
#include "lobby/widgets/DisplayBike.h"
#include "lobby/widgets/GoodsPresenter.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Routine.h"
#include "platform/input/Input.h"
#include "platform/reactive/Timers.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/VirtualCamera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiTweens.h"
#include "race/RaceAccess.h"
#include "race/achievements/AchievementManager.h"
#include "race/bike/BikeController.h"
#include "race/bike/InGameEffectController.h"
#include "server/TessaroNetworkManager.h"
#include "server/api/BikeApi.h"

namespace Tessaro {
namespace {

constexpr Vec3 SideOn{0, 90, 0};
constexpr Color White = Color::Hex(0xFFFFFF);
constexpr Color Red = Color::Hex(0xFF0000);
constexpr Vec3 FailureJolt{0, 0, 2};

/// A reply that takes longer brings up the spinner.
constexpr double PatienceSeconds = 2;
constexpr double LeadInSeconds = 0.2;
constexpr double FarViewSeconds = 0.3;
constexpr double WhiteSeconds = 0.2;

void StoreEnhancedBike(const MainModel::MyBike& record) {
    // The level is copied, because the update can complete after `record` is gone.
    const auto announce = [level = record.reinforceGrade](int) {
        AchievementManager::Instance()->EnhanceBikeLevel(level);
        GameEventManager::TriggerEvent(GameEvent::RefreshMyBikeList);
        Hub().CreateCurrentBikeData();
    };
    // The server has the bike, and sends it again at the next start.
    const auto announceAnyway = [announce](const std::string& error) {
        CDebug::LogError(error);
        announce(0);
    };
    Hub().UpdateMyBike(std::make_shared<MyBikeModel>(record)).Subscribe(Hub(), announce, announceAnyway);
}

/// `enhanced` is the bike after a success.
void ApplyAttempt(const std::optional<MainModel::MyBike>& enhanced, const MainModel::GoodsData& goods, int goldPaid) {
    // Raised before either branch asks for a list refresh, so that a listener knows the outcome by
    // the time it is told to refresh.
    GameEventManager::TriggerEvent(GameEvent::EnhanceResult, enhanced.has_value());
    AchievementManager::Instance()->AddEnhanceCount(enhanced.has_value());
    if (goldPaid > 0) AchievementManager::Instance()->AddEnhanceGold(goldPaid);

    if (enhanced) {
        StoreEnhancedBike(*enhanced);
    } else {
        CDebug::Log("Reinforce Failed!! TT");
        GameEventManager::TriggerEvent(GameEvent::RefreshMyBikeList);
    }
    Hub().GoodsModel.Confirm(goods);
}

} // namespace

void BikeUpgradeEffectController::OnCreate() {
    _closeText->SetText(TextOf("close"));
    _enhanceText->SetText(TextOf("myBikeBtnUpgrade"));
}

void BikeUpgradeEffectController::Init(bool tutorial) {
    _tutorial = tutorial;
    if (_tutorial) _goodsPresenter->PopUpOpened = true;

    EffectController->Init();
    // The bike has to exist before ShowWheelEffect, which needs its wheels.
    _bc = AddDisplayBike(GetNode(), BikeId);
    _bc->GetNode().Rotate(SideOn);
    ShowWheelEffect();
    _upgradeEffect->SetActive(false);
    _resultEffect->SetActive(false);

    _startCanvas->SetActive(true);
    _backButton->GetNode().SetActive(!_tutorial);
    _backButton->Clicked.Subscribe(this, [this] { Destroy(); });
    _closeButton->Clicked.Subscribe(this, [this] { Destroy(); });
    BindEnhanceButton();
    ShowInfo();
}

void BikeUpgradeEffectController::BindEnhanceButton() {
    const MyBikeModel& owned = *BikeModel->MyBikeModel;
    const bool lacksCrank = !_tutorial && Hub().GoodsModel.Crank.Value() < owned.ReinforceCrank.Value();
    const bool lacksGold = !_tutorial && Hub().GoodsModel.Gold.Value() < owned.ReinforceGold.Value();
    _requiredCrank->SetColor(lacksCrank ? Red : White);
    _requiredGold->SetColor(lacksGold ? Red : White);
    _enhanceButton->SetInteractable(BikeLevel < MaxLevel);

    // The tutorial counts neither cost as lacking, so its press goes straight to Enhance. When
    // both are short, only the crank pop-up opens.
    const auto press = [this, lacksCrank, lacksGold] {
        if (!lacksCrank && !lacksGold) return Enhance();
        _popUpOpend = true;
        const auto open = lacksCrank ? PopupTemplate::OpenLackingCrankPopup : PopupTemplate::OpenLackingGoldPopup;
        open(this, [this] { _popUpOpend = false; });
    };
    // The tutorial's attempt is free, so nothing needs guarding there.
    const auto settled = [tutorial = _tutorial, openedAt = Use<Clock>().RealTime()] {
        return tutorial || Use<Clock>().RealTime() - openedAt >= ArrivalSeconds;
    };
    OnClick(this, *_enhanceButton, press, {.when = settled, .throttle = 0.3, .sound = AudioItem::BUTTON_CLICK_2});
}

void BikeUpgradeEffectController::ShowInfo() const {
    const AssetManager& assets = *AssetManager::Instance();
    _bikeName->SetText(BikeModel->BikeModel->BikeName.Value());
    _bikeGrade->SetSprite(assets.GetRankLevel(BikeModel->BikeModel->Level.Value()));
    _bikeLevelImage->SetSprite(assets.GetEnhancedLevel(BikeLevel));
    _bikeStatComponent->Show(BikeStats::Of(*BikeModel));

    const MyBikeModel& owned = *BikeModel->MyBikeModel;
    _requiredCrank->SetText(std::to_string(_tutorial ? 0 : owned.ReinforceCrank.Value()));
    _requiredGold->SetText(std::to_string(_tutorial ? 0 : owned.ReinforceGold.Value()));
}

void BikeUpgradeEffectController::ShowWheelEffect() const {
    EffectController->SpawnWheelEffect(BikeLevel, _bc->FrontWheel.Get(), _bc->RearWheel.Get());
}

void BikeUpgradeEffectController::Enhance() {
    // Keeps the back key from closing the scene until the last fade of PlayEffect has ended.
    _duringAnimation = true;
    // Raised before the request, so that the garage has reset its hand-shake and started the show
    // before a reply can count towards it.
    GameEventManager::TriggerEvent(GameEvent::MyBikeEffect, MyBikeEffect::Enhance);

    // Shared by the timer and the reply, which both run after this call has returned. The reply
    // hides the spinner only if the timer has shown it.
    const auto isSlow = std::make_shared<bool>(false);
    const Subscription patience = After(Hub(), PatienceSeconds, [isSlow] {
        *isSlow = true;
        ShowSpinner(true);
    });

    const MyBikeModel& owned = *BikeModel->MyBikeModel;
    const int price = _tutorial ? 0 : owned.ReinforceGold.Value();
    // The reply belongs to the hub and can arrive after the scene is gone. So the scene is tested
    // before each use, the price is copied beforehand, and ApplyAttempt runs either way.
    const auto onReply = [scene = Ref(this), isSlow, patience, price](bool answered, bool, const auto& enhanced,
                                                                      double addChance, const auto& goods) {
        // A reply after 1.5 seconds stops the timer here, and the spinner is not shown at all.
        patience.Dispose();
        if (*isSlow) ShowSpinner(false);
        // The garage answers by closing the scene.
        if (!answered) return GameEventManager::TriggerEvent(GameEvent::NetworkError);
        // Both values are stored before ApplyAttempt, whose events let the show go on to
        // ShowResult, where they are read.
        if (scene) scene->_addChance = addChance;
        if (scene && enhanced) scene->_levelReached = enhanced->reinforceGrade;
        ApplyAttempt(enhanced, *goods, price);
    };
    TessaroNetworkManager::Instance()->BikeApi().Reinforce(Hub(), owned.MyBikeId, _tutorial, onReply);
}

void BikeUpgradeEffectController::Play() {
    Run(PlayEffect());
}

Routine BikeUpgradeEffectController::PlayEffect() {
    _startCanvas->SetActive(false);
    _bc->GetNode().GetInTree<Animator>()->SetController(_bikeWheelAnimation);
    LookFrom(*_cameraFar);
    if (_effectRoutine) {
        CDebug::LogError(
            Format("WTF!!({0}) : {1}, {2}", Id().index, !_effectRoutine->_isFinished, _effectRoutine->IsSuccess));
    }
    // The wait is made before the first pause, so that a result which comes early is kept until
    // the loop below looks for it.
    _effectRoutine.emplace();
    _flashEffect->SetColor(White.WithAlpha(0));
    co_await Seconds(LeadInSeconds);

    _upgradeEffect->SetActive(true);
    co_await Seconds(FarViewSeconds);
    LookFrom(*_cameraNear);
    // With the default timings the near view lasts 3.3 - 0.2 = 3.1 seconds before the flash starts
    // to rise. The white then begins to darken 0.2 + 0.3 + 3.1 + 0.2 + 0.2 = 4.0 seconds into the
    // show.
    co_await Seconds(_flashTurnOnOffset - _flashTurnOnDurtaion);

    FadeTo(*_flashEffect, 1, _flashTurnOnDurtaion);
    co_await Seconds(_flashTurnOnDurtaion + WhiteSeconds);
    const Tween landing = TintTo(*_flashEffect, _flashLandingColor, _flashTurnOffDurtaion);
    // Waits for the later of the two: a quick result does not cut the tint short, and a slow one
    // leaves the screen at the landing colour.
    while (landing.IsPlaying() || !_effectRoutine->_isFinished)
        co_await NextFrame();

    // The result is drawn while the flash is still fading, but the back key works again only once
    // it has gone.
    FadeTo(*_flashEffect, 0, _flashTurnOffDurtaion).Then([this] { _duringAnimation = false; });
    ShowResult(_effectRoutine->IsSuccess);
    // Cleared so that the next Play finds no wait left over, which it would log as an error.
    _effectRoutine.reset();
}

void BikeUpgradeEffectController::LookFrom(const VirtualCamera& view) const {
    // The views are told apart by address, so the argument has to be one of the two camera
    // members; anything else would switch both off.
    _cameraFar->GetNode().SetActive(&view == _cameraFar.Get());
    _cameraNear->GetNode().SetActive(&view == _cameraNear.Get());
}

void BikeUpgradeEffectController::SetResult(bool success) {
    if (!_effectRoutine) {
        CDebug::LogError("An enhancement's result came while no effect was waiting for it");
        _effectRoutine.emplace();
    }
    _effectRoutine->SetFinish(success);
}

void BikeUpgradeEffectController::ShowResult(bool success) {
    _bc->GetNode().GetInTree<Animator>()->SetTrigger("Finish");
    StopParticles(*_upgradeEffect);

    _title->SetText(TextOf(success ? "myBikeUpgradeSuccess" : "myBikeUpgradeFail"));
    _failedMessage->GetNode().SetActive(!success);
    if (success) {
        // The level is capped, so 16 would show as 15. It is set before the next two calls because
        // both read it.
        BikeLevel = std::min(_levelReached, MaxLevel);
        ShowWheelEffect();
        ShowInfo();
        _resultEffect->SetActive(true);
        // The start canvas comes back for the bike's new figures, but without the button, as the
        // scene allows no further attempt.
        _enhanceButton->GetNode().SetActive(false);
        _startCanvas->SetActive(true);
    } else {
        // The start canvas stays hidden, as PlayEffect left it.
        _failedMessage->SetText(Format(TextOf("myBikeUpgradeBody01"), _addChance));
        EffectController->ShakeCamera(Vec3(0), FailureJolt);
    }
    _resultCanvas->SetActive(true);
}

void BikeUpgradeEffectController::OnFrame() {
    // The input is asked last, so the back key is taken only when the scene can act on it.
    if (!_tutorial && !_duringAnimation && !_popUpOpend && Use<Input>().TakeBack()) Destroy();
}

void BikeUpgradeEffectController::OnDeactivate() {
    if (_tutorial && _goodsPresenter) _goodsPresenter->PopUpOpened = false;
}

void BikeUpgradeEffectController::Destroy() {
    // The buttons, the back key and the garage can all close the scene; a second call must not
    // raise the events again.
    if (GetNode().IsDestroyed()) return;
    GameEventManager::TriggerEvent(GameEvent::UIBikeUpgrade, true);
    // Withheld in the tutorial, where the garage's pop-up flag stays raised until EndTutorial.
    if (!_tutorial) GameEventManager::TriggerEvent(GameEvent::UIHidePopUp);
    // Despawning needs the wheels, so it comes before the node is destroyed.
    EffectController->DespawnWheelEffect(_bc->FrontWheel.Get());
    EffectController->DespawnWheelEffect(_bc->RearWheel.Get());
    GetNode().Destroy();
}

} // namespace Tessaro
