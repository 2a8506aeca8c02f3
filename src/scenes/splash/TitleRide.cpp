/*
 * Makes a small moving world of three riders on a backdrop road, filmed by its own camera.
 * BuildTitleRide lays the road and a group node, and the Peloton component seats the riders when
 * it is created. One tween carries the group along the road, and the camera is a child of that
 * group, so the riders keep their place in the picture while the road slides by. Each seat has a
 * second, smaller tween of its own.
 */
#include "scenes/splash/TitleRide.h"

#include "art/rider/RiderAnimations.h"
#include "art/world/ThemeStyle.h"
#include "art/world/WorldArt.h"
#include "art/world/WorldNodes.h"
#include "lobby/widgets/DisplayBike.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"
#include "race/bike/BikeAnimationController.h"
#include "race/bike/BikeController.h"
#include "scenes/riders/RiderCatalogue.h"

namespace Tessaro::Scenes {
namespace {

using namespace Art;

constexpr MapConstants::THEME Theme = MapConstants::THEME::HUMMINGBIRD;

struct Rider {
    const char* id;
    const char* helmet;
    const char* bike;
    const char* pose;
    /// From the middle of the group, which rides toward -z.
    Vec3 place;
    // The time for one way of the sway. It differs from rider to rider so that they do not move in
    // step.
    float weaveSeconds;
};

// A larger z is further back: the first rider leads, with the others 1.9 and 2.4 behind.
constexpr Rider Riders[] = {
    {"MW", "H01", "2002", "ACCEL", {-0.1f, 0, 0}, 2.3f},
    {"SL", "H04", "2003", "MAX", {0.75f, 0, 1.9f}, 2.9f},
    {"JH", "H03", "3006", "MAX", {-2.05f, 0, 2.4f}, 3.4f},
};

/// The straight of the backdrop road, ridden in one shot.
constexpr Vec3 ShotStart{0, 0, 46};
constexpr Vec3 ShotEnd{0, 0, -34};
// With linear easing the 80 units from start to end pass at an even speed of about 6.2 a second.
constexpr float ShotSeconds = 13;

/// Seats the riders once it is in the scene, and sets them moving.
class Peloton : public Component {
    void OnCreate() override {
        auto& animation = GetNode().Add<BikeAnimationController>();
        // The animation has to be set up before the loop below asks it for a controller.
        SetUpBikeAnimation(animation);
        for (const Rider& rider : Riders)
            Seat(rider, animation.GetBikeAnimatorController(BikeHandleType::DROP));

        Node& group = GetNode();
        TweenValue(group, ShotStart, ShotEnd, ShotSeconds, [&group](Vec3 place) { group.SetLocalPosition(place); })
            .With(Ease::Linear)
            .Repeat(Tween::Forever);
    }

    void Seat(const Rider& rider, const AnimatorController& controller) const {
        constexpr Vec3 Weave{0.16f, 0, 0.3f};
        Node& seat = GetNode().AddChild(rider.id);
        // Turned half round so that bike and rider face -z, the way the group travels.
        seat.SetLocalPose({rider.place, FromEuler({0, 180, 0})});
        // The rider goes under the bike's "Models" node, so the display bike must have a child of
        // that name.
        AddHelmetedRider(*AddDisplayBike(seat, rider.bike).GetNode().Find("Models"), rider.id, rider.helmet);
        // Runs once bike and rider are both in the tree, so that their animators get the same
        // controller and pose.
        for (Animator* animator : seat.GetAllInTree<Animator>()) {
            animator->SetController(controller);
            animator->Play(rider.pose);
        }
        // Moves the seat within the group, on top of the group's own travel: the first rider sways
        // between x -0.1 and 0.06 and between z 0 and 0.3.
        MoveLocalTo(seat, rider.place + Weave, rider.weaveSeconds)
            .With(Ease::InOutSine)
            .Repeat(Tween::Forever, Loop::PingPong);
    }
};

void AddCamera(Node& group) {
    constexpr Vec3 SunFromAhead{35, 25, 0};
    Node& eye = group.AddChild("TitleCamera");
    // About 4 units ahead of the group's middle and below head height, so the riders come toward
    // the lens.
    eye.SetLocalPose({{0.95f, 0.85f, -4.1f}, FromEuler({-5, -12, 4})});
    auto& camera = eye.Add<Camera>();
    camera.lens = {.fieldOfView = 58, .near = 0.5f, .minAspect = 0.54f};

    // A copy, so that the turned sun stays with this camera and the shared style keeps its own.
    EnvironmentLightConfig light = Use<WorldArt>().Style(Theme).light;
    light.first.mainLightRotation = SunFromAhead;
    light.SetEnvironmentLight(0.0f, camera.environment.emplace());
}

} // namespace

void BuildTitleRide(Node& root) {
    AddBackdrop(root, Theme);
    Node& group = root.AddChild("Peloton");
    group.SetLocalPosition(ShotStart);
    group.Add<Peloton>();
    AddCamera(group);
}

} // namespace Tessaro::Scenes
