/*
 * Runs the player's bike from roll-in to finish. Init resets timers, motion, health and contacts
 * and starts the roll-in, whose end makes the bike Ready; the Start event then puts it into ACCEL.
 * In OnStep the status rule proposes a status, DrainHealth may overrule it, ChangeStatus does the
 * bookkeeping while _bikeStatus still holds the old value, and the motion may pick the other drift
 * phase before the result is stored. BoostTimer, health and the continuous timers are shared with
 * the rule and the motion, so the order within a step matters.
 */
#include "race/bike/BikeController.h"

#include "foundation/audio/BikeAudioPlayer.h"
#include "platform/animation/Animator.h"
#include "platform/animation/BodyRig.h"
#include "platform/core/Format.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Label.h"
#include "race/RaceAccess.h"
#include "race/bike/BikeAnimationController.h"
#include "race/bike/BikeBaseConfiguration.h"
#include "race/bike/BikeConstants.h"
#include "race/bike/BikeStatusController.h"
#include "race/bike/ControlHub.h"
#include "race/bike/InGameEffectController.h"

namespace Tessaro::Bike {

using enum BikeStatus;

namespace {

constexpr float TutorialHealthFloor = 0.1f;
constexpr int Percent = 100;
constexpr int CheatStars = 3;

bool IsDrift(BikeStatus status) {
    return status == DRIFT || status == DRIFT_PEDAL;
}

bool IsCrash(BikeStatus status) {
    return status == CRASH_FRONT || status == CRASH_SIDE;
}

bool DrainsHealth(BikeStatus status) {
    return status == ACCEL || status == MAX || status == BOOST || IsDrift(status);
}

/// Rounds up, in whole numbers: as floats, 10% on 50 would come to 56.
int WithBonus(int gold, float ratio) {
    // The ratio is the whole factor: 1.1 becomes 110, and 51 gold gives (5610 + 99) / 100 = 57.
    // Rounding the percentage first removes the float error that would push an exact result up by
    // one.
    const int percent = static_cast<int>(std::lround(ratio * Percent));
    return (gold * percent + Percent - 1) / Percent;
}

} // namespace

void BikeController::Init(float introMoveDistance, float maxSpeed, float durability, float boosterFactor) {
    ControlHub->ResetControl();
    // Assigns through the base, so only the timers are cleared and the wiring in the derived class
    // stays.
    static_cast<BikeTimers&>(*this) = {};
    _motion.Reset();
    RollIn(introMoveDistance);

    const BikeBaseConfiguration& tuning = BikeBaseConfiguration::Instance();
    _maxSpeedPerSec = tuning.MaxSpeedOf(maxSpeed);
    _durability = tuning.DurabilityOf(durability);
    _boosterFactor = tuning.BoosterFactorOf(boosterFactor);
    SetHealth(1);
    SeatRider();

    _contacts.Reset();
    _missionFailed = _cheatingSuccessed = CheckGoodCurve = false;
    KnockDownCount = 0;
    // 0 stands for no buff, but AddBoosterTimer multiplies by this ratio as it is, and at 0
    // drifting would charge nothing.
    BuffBoosterRatio = std::max(BuffBoosterRatio, 1.0f);
}

void BikeController::Init(float introMoveDistance) {
    Init(introMoveDistance, _statMaxSpeed, _statDurability, _statBoostSpeedFactor);
}

// Runs when the roll-in ends. The status is written directly, so none of ChangeStatus's resets,
// sounds or listener reports happen.
void BikeController::Ready() {
    _bikeStatus = IDLE;
    GameEventManager::TriggerEvent(GameEvent::Ready);
    TriggerAnimations(IDLE);
}

void BikeController::StartBike() {
    _bikeStatus = ACCEL;
    // A finger may be down before the first step; its drift must skid like any other.
    _motion.MarkDriftStart();
    TriggerAnimations(ACCEL);
}

// With a BoosterRatioFromDrift of 0.5 and a buff of 1.2, a second of drifting adds 0.6 seconds of
// boost, up to the capacity.
void BikeController::AddBoosterTimer() {
    const float charge = Clock::StepSeconds * BikeBaseConfiguration::Instance().BoosterRatioFromDrift;
    BoostTimer = std::min(BoostTimer + charge * BuffBoosterRatio, BoosterCapacity());
    Play().BoostTimer.Set(BoostTimer);
}

void BikeController::ResetBoosterTimer() {
    BoostTimer = 0;
    Play().BoostTimer.Set(0);
}

float BikeController::BoosterCapacity() const {
    return BikeConstants::MAX_BOOSTER_TIME * std::max(BuffBoosterRatio, 1.0f);
}

void BikeController::EnableIK(bool on) {
    for (auto* hand : {&BodyIK->LeftHand, &BodyIK->RightHand}) {
        hand->positionWeight = hand->rotationWeight = on ? 1 : 0;
    }
}

void BikeController::SetHealth(float health) {
    // The floor applies only at zero or below: in a tutorial 0.05 stays 0.05, while -0.05 becomes
    // 0.1. Health then stays above zero, so neither DrainHealth nor a crash finds it empty.
    _health = health <= 0 && Hub().DuringTutorial() ? TutorialHealthFloor : Clamp01(health);
}

void BikeController::ChangeHealth(float change) {
    SetHealth(_health + change);
    Play().CurrentHp.Set(static_cast<int>(_health * PlayModel::FullHealth));
}

RigidBody& BikeController::MyRigidBody() {
    if (!_myRigidBody) {
        _myRigidBody = GetNode().Require<RigidBody>();
    }
    return *_myRigidBody;
}

AbsBikeStatusController& BikeController::BikeStatusController() {
    if (!_bikeStatusController) {
        auto* rule = GetNode().Get<AbsBikeStatusController>();
        _bikeStatusController = rule ? rule : &GetNode().Add<BikeStatusControllerOfUserBooster>();
    }
    return *_bikeStatusController;
}

void BikeController::RegisterEvent() {
    GameEventManager::StartListening(GameEvent::Start, this, &BikeController::StartBike);
    MyRigidBody().TriggerEntered.Subscribe(WhileActive(), [this](Collider& trigger) { _contacts.OnTrigger(trigger); });
    MyRigidBody().CollisionBegan.Subscribe(WhileActive(), [this](const Collision& hit) { _contacts.OnCollision(hit); });
}

void BikeController::UnRegisterEvent() {
    GameEventManager::StopListening(this);
}

void BikeController::OnStep() {
    if (!ControlHub) return;
    const float steer = ControlHub->IsTouched ? ControlHub->TurnRatio : 0;
    _currentSpeed = MyRigidBody().Speed();
    const std::vector<CrashInfo> crashes = _contacts.TakeCrashes();
    if (!crashes.empty()) {
        // The last crash of the batch decides both the status and the recovery; the others still
        // get their effects in ShowEffects. It is stored before ChangeStatus, which drops it again
        // unless the next status is a crash.
        _crashInfo = crashes.back();
    }

    const bool finished = _contacts.ReachedFinish() || _cheatingSuccessed;
    BikeStatus next = BikeStatusController().GetNextBikeStatus(_bikeStatus, finished, _missionFailed,
                                                               crashes.empty() ? nullptr : &crashes.back());
    // Comes before ChangeStatus, so a bike that runs empty enters ZOMBIE at once and the status it
    // was denied is not announced.
    next = DrainHealth(next);
    if (next != _bikeStatus) {
        ChangeStatus(next);
    }

    // Runs after ChangeStatus, so the motion starts from timers already reset. It may turn DRIFT
    // into DRIFT_PEDAL; that change gets its animation below but no ChangeStatus, so the sound and
    // the drift timers run on.
    next = _motion.Step(next, steer, _crashInfo ? &*_crashInfo : nullptr);
    if (IsDrift(next)) {
        EffectController->SetSteerForDriftEffect(steer);
    }
    if (next != _bikeStatus) {
        TriggerAnimations(next);
    }
    _bikeStatus = next;

    ShowEffects(crashes);
    _gaze.Step(GetNode());
    AudioPlayer->SetSpeed(_currentSpeed, _maxSpeedPerSec);
    Time += Clock::StepSeconds;
    // Puts the height back to 0 each step, so a collision cannot leave the bike above or below the
    // ground plane.
    GetNode().SetPosition(GetNode().Position() * Vec3(1, 0, 1));
}

void BikeController::OnFrame() {
    const float kilometresPerHour = _currentSpeed * BikeConstants::KMH_PER_MPS;
    if (_speedText) {
        _speedText->SetText(Format("{0} km/h", static_cast<int>(kilometresPerHour)));
    }
    Tell(&IBikeEventListener::UpdateSpeed, kilometresPerHour);
}

void BikeController::OnDestroy() {
    if (EffectController) {
        EffectController->OnBikeDestroy();
    }
}

void BikeController::RollIn(float distance) {
    _rollIn.Stop();
    Node& node = GetNode();
    const Vec3 startLine = node.Position();
    node.SetPosition(startLine - Forward * distance);
    _rollIn = MoveTo(node, startLine, RollInSeconds).Then([this] { Ready(); });
    AudioPlayer->PlayOneShot(AudioItem::GAME_START);
}

void BikeController::SeatRider() {
    // Init may run again, and without this a second set of hand targets would pile up under the
    // stem.
    if (_handTargets) {
        _handTargets->Destroy();
    }
    _handTargets = Instantiate(IKHandlePositionTemplate, &Stem->Child(0));
    BodyIK->LeftHand.target = _handTargets->Find(BikeConstants::LEFT_HAND);
    BodyIK->RightHand.target = _handTargets->Find(BikeConstants::RIGHT_HAND);
    BodyIK->Gaze.target = _gaze.LookTarget(GetNode());

    EnableIK(AnimationController->GetAnimInfo(ACCEL).IsEnabledIK(HandleType));
    for (const Ref<Animator>& animator : {CharacterAnimator, BikeAnimator}) {
        animator->SetController(AnimationController->GetBikeAnimatorController(HandleType));
    }
}

BikeStatus BikeController::DrainHealth(BikeStatus next) {
    if (!ReduceHealthCurve || !DrainsHealth(next)) return next;
    const float fullHealthSeconds = ReduceHealthCurve->Evaluate(Play().Distance.Value());
    // If the curve gives 60 seconds and durability is 2, each second costs 1/120 of full health.
    ChangeHealth(-Clock::StepSeconds / fullHealthSeconds / _durability);
    if (_health > 0) return next;
    // The charge is spent even though no boost came of it, or each further swipe would put the end off again.
    if (next == BOOST) ResetBoosterTimer();
    // The rule fails the race when this timer runs out, unless health comes back first.
    ZombieTimer = BikeBaseConfiguration::Instance().ZombieTime;
    return ZOMBIE;
}

void BikeController::ChangeStatus(BikeStatus next) {
    ResetValues(next);
    // Comes before AnnounceStatus, which may start the next overlay.
    AudioPlayer->StopOverlay();
    if (IsDrift(_bikeStatus) && !IsDrift(next)) {
        Tell(&IBikeEventListener::UpdateDriftStatus, false);
    }
    AnnounceStatus(next);
    Play().BikeStatus.Set(next);
}

void BikeController::ResetValues(BikeStatus next) {
    if (!IsDrift(next)) {
        DriftContinuousTime = DriftSkidContinuousTime = DriftPedalContinuousTime = 0;
        Play().ContinuousDriftTime.Set(0);
        Play().ContinuousBoosterTime.Set(0);
        // Each change to a status other than a drift renews the start point, from which the next
        // drift measures its skid angle.
        _motion.MarkDriftStart();
    }
    if (next != ACCEL) AccelContinuousTime = 0;
    if (next != MAX) MaxSpeedContinuousTime = 0;

    if (next == BOOST || _bikeStatus == BOOST) {
        BoostContinuousTime = 0;
        Tell(&IBikeEventListener::UpdateBoosterStatus, next == BOOST);
    }
    if (_bikeStatus == BOOST) {
        // Leaving a boost, even by a crash, forfeits the charge that remains.
        ResetBoosterTimer();
        // On a FAIL out of a boost, SetFinishData comes later and writes the accumulated time over
        // this 0.
        Play().BoosterTime = 0;
    }

    if (IsCrash(next)) {
        CrashContinuousTime = 0;
        // The crash lasts as long as its animation, so a different clip length changes how long
        // the bike is held up.
        CrashTimer = AnimationController->GetAnimInfo(next).duration;
        ControlHub->ResetControl();
    } else {
        _crashInfo.reset();
    }
}

void BikeController::AnnounceStatus(BikeStatus next) {
    using GameStatus = ModelManager::GameStatus;
    if (IsDrift(next)) {
        AudioPlayer->PlayOverlay(AudioItem::DRIFT_2);
        Tell(&IBikeEventListener::UpdateDriftStatus, true);
    } else if (IsCrash(next)) {
        ResetBoosterTimer();
    } else if (next == BOOST) {
        AudioPlayer->PlayOverlay(AudioItem::BOOSTER_1);
    } else if (next == FAIL) {
        // The totals are written before the status, so whatever reacts to PlayStatus reads
        // finished numbers.
        SetFinishData();
        Hub().PlayStatus.Set(GameStatus::Failed);
        AudioPlayer->PlayOneShot(AudioItem::STAGE_FAIL);
    } else if (next == SUCCESS) {
        // SetFinishData multiplies the gold in place, so a second pass would pay the bonus twice;
        // the guard limits it to a running race.
        if (Hub().PlayStatus.Value() == GameStatus::Running) {
            SetFinishData();
            Hub().PlayStatus.Set(GameStatus::Success);
        }
        AudioPlayer->PlayOneShot(AudioItem::STAGE_CLEAR);
    }
}

void BikeController::SetFinishData() {
    PlayModel& play = Play();
    play.DriftTime = DriftAccumTime;
    play.BoosterTime = BoostAccumTime;
    play.PerfectCount = _contacts.CountOf(DriftEvaluation::PERFECT);
    play.AwesomeCount = _contacts.CountOf(DriftEvaluation::AWESOME);
    play.NiceCount = _contacts.CountOf(DriftEvaluation::NICE);
    play.KnockDownCount = KnockDownCount;
    if (BuffGoldRatio > 0) {
        play.CollectedGold.Set(WithBonus(play.CollectedGold.Value(), BuffGoldRatio));
    }
    if (_cheatingSuccessed) {
        play.Star.Set(CheatStars);
    }
    ControlHub->ResetControl();
}

void BikeController::TriggerAnimations(BikeStatus status) {
    for (const Ref<Animator>& animator : {CharacterAnimator, BikeAnimator}) {
        animator->SetInteger(BikeConstants::ANIM_BIKE_STATUS, static_cast<int>(status));
        animator->SetTrigger(BikeConstants::ANIM_CHANGED);
    }
    EnableIK(AnimationController->GetAnimInfo(status).IsEnabledIK(HandleType));
}

void BikeController::ShowEffects(const std::vector<CrashInfo>& crashes) {
    EffectController->SpawnEffect(_bikeStatus, GetNode(), *RearWheel, *RearWheelModel);
    for (const CrashInfo& crash : crashes) {
        EffectController->SpawnCrashEffect(crash.collisionType, crash.contactPoint, crash.contactNormal);
    }
}

} // namespace Tessaro::Bike
