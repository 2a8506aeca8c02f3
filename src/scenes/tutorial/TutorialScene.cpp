// The two scenes in which the coach meets the player on the start line, without a race around them.
#include "scenes/tutorial/TutorialScene.h"

#include "art/ui/Shapes.h"
#include "foundation/scenes/SceneName.h"
#include "ingame/tutorial/BasicTutorialController.h"
#include "ingame/tutorial/TutorialManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/SceneLoader.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraDirector.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "race/bike/ControlHub.h"
#include "race/bike/InGameEffectController.h"
#include "race/bike/InputController.h"
#include "race/bike/UserInputController.h"
#include "race/course/ChallengeBlockManager.h"
#include "scenes/common/MessagePopups.h"
#include "scenes/race/BlockTemplates.h"
#include "scenes/race/CourseSetup.h"
#include "scenes/race/RideRig.h"
#include "scenes/tutorial/Coaching.h"

namespace Tessaro::Scenes {

namespace {

using namespace Art;
using namespace Art::Kit;
using namespace Coaching;
using namespace Ui::Tutorial;

constexpr float ActionLevel = 84;
constexpr float SpeechLevel = 280;
/// No count-down needs the start arch here. The first ride stops when the bike reaches half its top speed, where a
/// race's arch would hang just ahead of the camera with its banner across the top of the screen; from this far the
/// coach's card hides it, and at the stop at top speed the camera is right under it. A challenge course opens with 30
/// metres of straight road.
constexpr float PracticeArchDistance = 27;

/// The first ride's drifts and boosts are ridden with the finger still or lifted, so the bike goes where it points; its
/// first bend would come just as the booster is taught, and put the bike on the kerb with the camera in the street
/// trees behind it. So that road never bends, and has no curves for signal blocks to announce.
void Straighten(ChallengeBlockManager& course) {
    course.SeqCurveBlockMaxCount = Curve::Constant(0);
    course.IntroGroups = {{.length = 25}};
    course.OutroGroups = {{.length = 30}};
}

/// An endless, empty road of the first theme, with all that a bike needs to stand or ride on it.
BikeAssembly AddPracticeGround(Node& root, EnvironmentLightConfig& light, bool isStraight = false) {
    ChallengeBlockManager& course = AddChallengeCourse(root);
    course.ScenePopulation = {};
    if (isStraight) Straighten(course);
    PlaceStartArch(course, PracticeArchDistance);
    light = course.LightConfigs[IndexOf(MapConstants::THEME::HUMMINGBIRD)];
    const BikeAssembly rig = AddRideRig(root);
    rig.effectController->_enableScoreEffect = false;
    return rig;
}

/// The race's cameras would swing behind the rider; this one stays in front, with the bike above the coach's card.
void HoldCamera(Node& camera) {
    constexpr Vec3 Place{2.3f, 1.25f, 3.3f};
    constexpr Vec3 Aim{0, 0.62f, 0.05f};
    constexpr float FieldOfView = 52;
    camera.Require<CameraDirector>().SetEnabled(false);
    camera.Require<Camera>().lens.fieldOfView = FieldOfView;
    camera.SetPosition(Place);
    camera.LookAt(Aim);
}

View Banner() {
    return Popping(
        FromTop(Slab(Palette::Hot).Size(520, 100).Holding({Title("tutorialSchool").Wide(30).Outlined()}), 90));
}

// The basic tutorial.

View Welcome(BasicTutorialController& tutorial) {
    return Scripted("Welcome", tutorial._basicIntro, [](BasicIntro& intro) -> Views {
        return {Banner(), FromBottom(TypedSpeech(intro._textComponent), SpeechLevel),
                FromBottom(MainButton({}).Named("Next").Width(CardWidth), ActionLevel)
                    .Bind(intro._nextButton)
                    .Bind(intro._nextButtonText)};
    });
}

View Completion(BasicTutorialController& tutorial) {
    const View answers = Row({
        SecondaryButton({}, Palette::Paper, "swap")
            .Named("ChangeSteering")
            .TextSize(34)
            .Height(112)
            .Bind(tutorial._changeButton)
            .Bind(tutorial._changeText),
        MainButton({})
            .Named("KeepSteering")
            .TextSize(48)
            .Height(112)
            .Bind(tutorial._confirmButton)
            .Bind(tutorial._confirmText),
    });
    return Stack({Banner(), FromBottom(Speech(), SpeechLevel).Bind(tutorial._completeMessage),
                  FromBottom(View(answers).Width(CardWidth), ActionLevel)})
        .Named("Completion")
        .Hidden()
        .Bind(tutorial._completeView);
}

void BuildTutorialScene(Node& root) {
    Node& node = root.AddChild("BasicTutorial");
    auto& tutorial = node.Add<BasicTutorialController>();
    tutorial.Assembly = AddPracticeGround(root, tutorial._lightConfig);
    HoldCamera(*root.Find("Main Camera"));
    CanvasOf(Order::Tutorial, {Welcome(tutorial), Completion(tutorial), Chooser(tutorial._basicSelection)})
        .BuildOn(node);
}

// The first ride.

constexpr float FingerLevel = 170;

/// The track that the finger slides on. The manager moves the icon by the turn, which is positive to the left.
Views FingerHints(TutorialManager& lesson) {
    constexpr float HandSize = 130;
    const Clip slide = Clip(2.4f).Loop().Position(
        "Hand", {{0, {0, 0, 0}}, {0.6f, {-210, 0, 0}}, {1.8f, {210, 0, 0}}, {2.4f, {0, 0, 0}}});
    const auto mirrored = [](Node& node) { node.SetLocalScale({-1, 1, 1}); };
    const View follower = Hand(HandSize).Pivot(Anchor::TopRight).Hidden().Bind(lesson._fingerIcon);
    return {
        FromBottom(Picture("Sprites/tutorial/track").Size(520, 106), FingerLevel)
            .Hidden()
            .Bind(lesson._fingerGuideImage),
        FromBottom(Stack({Hand(HandSize)}).Size(0), FingerLevel)
            .Do([slide](Node& node) { node.Add<Animator>(slide, TimeBase::Real); })
            .Hidden()
            .Bind(lesson._fingerAnimation),
        FromBottom(Stack({follower}).Size(0), FingerLevel).Do(mirrored),
    };
}

View TouchHere(TutorialManager& lesson) {
    const View area = Shaped("Area", Palette::Ink.WithAlpha(0.5f), {.radius = 18}).Size(CardWidth, 320);
    // It pulses rather than blinks: faded, it was lost against the dimmed road.
    const View hint =
        Pulsing(Title({}, Palette::Gold).TextSize(44).Wide(Margin).At(Anchor::Top, 0, -20)).Bind(lesson._touchAreaText);
    return Sheet("TouchHere", {FromBottom(View(area).Holding({Spotlight(CardWidth, 320), hint}), 184)})
        .Bind(lesson._touchAreaImage);
}

Views BoosterIcon(TutorialManager& lesson) {
    for (size_t level = 0; level < lesson._boosterIconSprites.size(); ++level)
        lesson._boosterIconSprites[level] =
            Use<Resources>().RequireSprite("Sprites/tutorial/booster" + std::to_string(level));
    const Clip fill = Clip(2).Loop().Code([levels = lesson._boosterIconSprites](Node& node, float progress) {
        node.Require<Image>().SetSprite(
            levels[static_cast<size_t>(progress * static_cast<float>(levels.size())) % levels.size()]);
    });
    const auto placed = [](View view) { return view.At(Anchor::Center, 230, -90).Hidden(); };
    return {placed(Pulsing(Glow(Palette::Gold, 360))).Bind(lesson._boosterIconEffect),
            placed(Picture(lesson._boosterIconSprites[0]))
                .Do([fill](Node& node) { node.Add<Animator>(fill, TimeBase::Real); })
                .Bind(lesson._boosterIconImage)};
}

View Task(TutorialManager& lesson) {
    const View card = Panel()
                          .Size(CardWidth, 190)
                          .Gap(4)
                          .Column({Title({}, Palette::Gold).Bind(lesson._missionTitleText),
                                   Body().TextSize(30).Height(80).Bind(lesson._missionBodyText)});
    return Sheet("Task", {Popping(FromTop(card, 230))}).Bind(lesson._missionView);
}

View Praise(TutorialManager& lesson) {
    const View skill =
        Slab().Size(420, 84).At(Anchor::Center, 0, -60).Holding({Heading({}, Palette::Gold).Wide(Margin)});
    const View remark = Panel().Size(CardWidth, 130).Holding({Body().TextSize(32).Fill(Spacing)});
    return Cheer({View(skill).Bind(lesson._successTitleText),
                  FromBottom(remark, 200).Bind(lesson._successBottomMessageText)})
        .Bind(lesson._successBodyText)
        .Bind(lesson._successView);
}

View Farewell(TutorialManager& lesson) {
    return Stack({Dimmer(), Rays(), Bobbing(Picture("Sprites/box/imgGoldbox").Size(340).At(Anchor::Center, 0, -60)),
                  RideSpeech(lesson._finishBodyText),
                  FromBottom(MainButton({}, "gift").Named("OpenReward").Width(CardWidth), ActionLevel)
                      .Bind(lesson._finishBoxBtn)
                      .Bind(lesson._finishBoxText)})
        .Named("Farewell")
        .Hidden()
        .Bind(lesson._finishView);
}

void AddDragSteering(const ControlHub& controls) {
    Node& node = controls.GetNode();
    node.Add<Transfrom::InputController>()._sensitiveRatioCurve =
        node.Require<UserInputController>()._sensitiveRatioCurve;
}

} // namespace

void RegisterTutorialScene() {
    Use<SceneLoader>().Register(static_cast<int>(SceneName::Tutorial), {"Tutorial", BuildTutorialScene});
}

void BuildFirstRideScene(Node& root) {
    Node& node = CanvasOf(Order::Tutorial, {}).AddTo(root).AddChild("FirstRide");
    auto& lesson = node.Add<TutorialManager>();
    lesson.Assembly = AddPracticeGround(root, lesson._lightConfig, true);
    AddDragSteering(*lesson.Assembly.controlHub);
    lesson._popupComponentPrefab = Use<Templates>().Require(BasicPopupPath);
    // Here the booster fires by itself when the drift ends.
    lesson._boosterMissionBodyScriptId = "firstRideBoosterBody";

    Stack({
              TouchHere(lesson),
              Stack(FingerHints(lesson)).PassTouches(),
              Stack(BoosterIcon(lesson)).PassTouches(),
              Sheet("Intro", {RideSpeech(lesson._introGuideText)}).Bind(lesson._introGuideView),
              Sheet("Guide", {RideSpeech(lesson._guideText)}).Bind(lesson._guideView),
              SpeedArrows().Bind(lesson._accelArrow),
              Task(lesson),
              Praise(lesson),
              Farewell(lesson),
              // No HUD here, but the finger's track lies under the rider: beside the rider, above the track.
              FromBottom(NextButton(), FingerLevel + 130, (CardWidth - NextWidth) / 2).Bind(lesson._nextButton),
              SkipButton().Bind(lesson._skipButton),
          })
        .BuildOn(node);
}

} // namespace Tessaro::Scenes
