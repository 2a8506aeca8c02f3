/*
 * Stages a short film live in the engine and lays its controls over it. RegisterVideoScreen hands
 * the local video service a builder, which adds a 3D set and a canvas under the root it is given.
 * The two halves meet only in the service's Progress: one moves the camera and the drone by it,
 * the other fills the gauge, changes the spoken line and swaps the gauge for the collect button.
 */
#include "scenes/rewards/VideoScreen.h"

#include "art/effects/Emitters.h"
#include "art/props/Drone.h"
#include "art/ui/Kit.h"
#include "art/world/WorldArt.h"
#include "art/world/WorldNodes.h"
#include "foundation/CullingLayer.h"
#include "platform/render/Camera.h"
#include "platform/services/LocalVideoService.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/TouchArea.h"

namespace Tessaro::Scenes {
namespace {

using namespace Art;
using namespace Art::Kit;

constexpr MapConstants::THEME Theme = MapConstants::Themes[2];
constexpr Vec3 FarAway{0, -300, 0};
constexpr int VideoOrder = Order::RewardBox + 10;
constexpr int LineCount = 3;
constexpr float BarHeight = 250;

/// The camera backs down the street with the drone in pursuit, which weaves and draws near as the film ends.
void PoseFlight(Node& eye, Node& drone, float progress) {
    // The camera goes from z 70 to z 10 while the drone's lead shrinks from 16 to 5.2, so the
    // drone runs from z 86 to z 15.2. The factor 1 - progress makes the weave die out by the end.
    constexpr float Length = 60;
    constexpr float Weaves = 1.5f;
    const float travelled = Length * Eased(Ease::OutSine, progress);
    const float weave = std::sin(progress * Weaves * glm::two_pi<float>()) * (1 - progress);
    eye.SetLocalPose({{-weave * 0.6f, 2.4f, Length + 10 - travelled}, FromEuler({-4, 0, weave * 4})});

    // Reads the z that the camera was given just above, so the camera has to be posed first.
    const float lead = Lerp(16.0f, 5.2f, Eased(Ease::OutQuad, progress));
    drone.SetLocalPose({{weave * 1.5f, 3.3f, eye.LocalPosition().z + lead}, FromEuler({-14, 0, weave * 18})});
}

void AddFilm(Node& root, LocalVideoService& videos) {
    Node& set = root.AddChild("Set");
    set.SetLocalPosition(FarAway);
    set.SetLayer(CullingLayer::Film);
    AddDressedRoad(set.AddChild("Street"), Theme, {{30, 0}, {30, 0}, {30, 0}, {30, 0}, {30, 15}, {40, 30}}, 0,
                   SceneryPlan::Kind::Road);

    Node& drone = set.AddChild("Courier");
    BuildDrone(drone.AddChild("Model"));
    AddEmitters(drone.AddChild("Glints"), {Twinkles(Gilt, 10, {1.1f, 1.1f, 0.5f}, 0.3f)}, TimeBase::Real);

    Node& eye = set.AddChild("Camera");
    auto& camera = eye.Add<Camera>();
    camera.lens = {.fieldOfView = 58, .minAspect = 0.5f};
    // One below the canvas of AddControls, so that the controls are drawn over the film.
    camera.depth = Canvas::BaseDepth + VideoOrder - 1;
    camera.layers = MaskOf(CullingLayer::Film);
    // The style's light goes in first, because the next line then replaces its sun with the
    // current one.
    Use<WorldArt>().Style(Theme).light.SetEnvironmentLight(0.0f, camera.environment.emplace());
    camera.environment->lighting.sun = Lighting().sun;

    videos.Progress.Subscribe(root, [&eye, &drone](float progress) { PoseFlight(eye, drone, progress); });
}

void AddControls(Node& root, LocalVideoService& videos) {
    std::vector<Ref<Node>> lines;
    Ref<Graphic> watched;
    Ref<Node> waiting;
    Ref<Node> collect;
    const auto close = [&videos] { videos.Close(); };
    const auto line = [&](int index) {
        return Kit::Popping(Heading("videoLine" + std::to_string(index + 1)).Outlined()).Bind(lines);
    };
    const View footer = Stack({
        Column({Gauge(Palette::Gold, 0).Bind(watched), Body("videoWatch")}).Bind(waiting),
        Kit::Popping(MainButton("videoCollect", "gift")).Named("VideoCollect").OnClick(root, close).Bind(collect),
    });
    CanvasOf(VideoOrder,
             {
                 View("Shield").Do([](Node& node) { node.Add<TouchArea>(); }),
                 Block(Palette::Ink).Height(BarHeight).At(Anchor::Bottom).Holding({Kerb().At(Anchor::Top)}),
                 SafeColumn({
                     Row({CloseButton().Named("VideoClose").OnClick(root, close)}).Align(Anchor::Right),
                     Shout("videoTitle").TextSize(110),
                     Space(),
                     Stack(Times(LineCount, line)).Height(110),
                     View(footer).Height(BarHeight - 2 * Margin),
                 }),
             })
        .Named("VideoScreen")
        .AddTo(root);

    // Copies the refs by value, so it has to come after the canvas that binds them.
    videos.Progress.Subscribe(root, [=](float progress) {
        watched->SetFillAmount(progress);
        waiting->SetActive(progress < 1);
        collect->SetActive(progress == 1);
        // Splits the progress into thirds: 0.5 gives index 1, while 1 would give 3 and is held to
        // the last index, 2.
        const int spoken = std::min(static_cast<int>(progress * LineCount), LineCount - 1);
        // Sibling indices match the line numbers because the lines are the only children of their
        // stack.
        for (const Ref<Node>& words : lines)
            words->SetActive(words->SiblingIndex() == spoken);
    });
}

} // namespace

void RegisterVideoScreen() {
    // Without a video service, or with one of another type, the cast gives null and nothing is
    // registered.
    auto* videos = dynamic_cast<LocalVideoService*>(TryUse<VideoService>());
    if (!videos) return;
    videos->Film = {"Video", [videos](Node& root) {
                        AddFilm(root, *videos);
                        AddControls(root, *videos);
                    }};
}

} // namespace Tessaro::Scenes
