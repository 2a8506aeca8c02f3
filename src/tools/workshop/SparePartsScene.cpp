/*
 * Gathers parts that have no place in a race into one scene, each with a control to try it. The
 * helper functions do two jobs: they build a prop under the root and return the view that works
 * it. The scene builder places the camera and the drone, then stacks the returned views in a panel
 * below a hint that can be closed.
 */
#include "tools/workshop/WorkshopScenes.h"

#include "art/bike/BikeModel.h"
#include "art/props/Drone.h"
#include "art/world/WorldNodes.h"
#include "lobby/settings/FlipController.h"
#include "lobby/stage/PageTest.h"
#include "lobby/widgets/BoxUiPresenter.h"
#include "lobby/widgets/DroneController.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/ui/ScrollView.h"
#include "race/bike/BikeChange.h"
#include "race/course/ColliderController.h"
#include "tools/vehicles/EarlyParts.h"
#include "tools/vehicles/demo/VehicleTemplates.h"
#include "tools/workshop/Workshop.h"

namespace Tessaro::Workshop {
namespace {

using namespace Art;
using namespace Art::Kit;

/// Works the early steering head from the hub on its node.
class SteeringLever : public Component {
public:
    Ref<controlHub> hub;
    Ref<Vehicles::Steering> head;

private:
    // Runs on each physics step, so the head goes on turning while the lever is held to a side.
    // The sign is reversed between hub and head: Right sets 1 and calls Rotate(-1). Comparing with
    // exactly zero works because the tabs set nothing but -1, 0 and 1.
    void OnStep() override { hub->Horizontal == 0 ? head->Normalize() : head->Rotate(-hub->Horizontal); }
};

View EarlyForkControl(Node& root) {
    Node& frontEnd = root.AddChild("EarlyFrontEnd");
    // Has to run before the lookups below, which find the "Fork" node and the Steering component
    // in what it builds.
    Halvoss::BuildEarlyFrontEnd(frontEnd);
    frontEnd.SetLocalPose({{-1.15f, 0, 0.4f}, FromEuler(Up * 150.0f)});
    frontEnd.Find("Fork")->Add<BlobShadow>(Vec2(0.6f, 0.8f));

    auto& lever = frontEnd.Add<SteeringLever>();
    lever.hub = frontEnd.Add<controlHub>();
    lever.head = frontEnd.GetInTree<Vehicles::Steering>();
    // Tabs 0, 1 and 2 become -1, 0 and 1. The control opens on tab 1, "Free".
    const auto steer = [&lever](int tab) { lever.hub->Horizontal = static_cast<float>(tab - 1); };
    return TabsFor(lever, {"Left", "Free", "Right"}, 1, steer).Named("Lever");
}

View LooseWheelButton(Node& root) {
    constexpr float TossSpeed = 4;
    // The box is 1 high with its centre at -0.5, so its top face lies at height 0.
    root.AddChild("Floor").Add<Collider>(BoxShape{.size = {10, 1, 10}, .center = Up * -0.5f});
    Node& wheel = root.AddChild("LooseWheel");
    Halvoss::BuildLooseWheel(wheel);
    wheel.SetLocalPose({{0.95f, 0.6f, -0.3f}, FromEuler(Up * 70.0f)});
    wheel.Add<BlobShadow>(Vec2(0.4f, 0.8f));
    RigidBody& body = wheel.Require<RigidBody>();
    // Sets the speed and does not add to it, so quick presses restart the toss instead of piling
    // up. Under a gravity of 9.81 a speed of 4 lifts the wheel by about 0.8.
    return SecondaryButton(Raw("Toss wheel")).Named("Toss").OnClick(body, [&body] { body.Velocity = Up * TossSpeed; });
}

View BikeChangeButton(Node& root) {
    Node& stand = root.AddChild("BikeStand");
    stand.SetLocalPose({{0.2f, 0, 2.2f}, FromEuler(Up * 105.0f)});
    stand.Add<BlobShadow>(Vec2(0.6f, 2));
    // The return type is spelled out because a lambda would otherwise return the node by value.
    // The bikes get no pose of their own, so both stand on the same spot of the stand.
    const auto addBike = [&stand](const char* name, const BikeDesign& design) -> Node& {
        Node& bike = stand.AddChild(name);
        BuildBikeModel(bike, design);
        Node& trigger = bike.AddChild("Trigger");
        trigger.Add<Collider>(SphereShape{}, ContactLayer{0, 0}, ColliderKind::Trigger);
        // The trigger is a child of the bike, so its controller is told which bike it belongs to.
        trigger.Add<ColliderController>().MainBicycle = bike;
        return bike;
    };
    auto& change = stand.Add<BikeChange>();
    change.objA = addBike("FirstBike", {.paint = Palette::Cool, .rim = Palette::Gold});
    change.objB = addBike("SecondBike", {.paint = Palette::Violet, .rim = Palette::Hot});
    return SecondaryButton(Raw("Other bike")).Named("OtherBike").OnClick(change, &BikeChange::Change);
}

void AddTappableDrone(Node& root, Camera& camera) {
    Node& drone = root.AddChild("Drone");
    drone.SetLocalPosition({0, 2.5f, 3});
    drone.SetLocalScale(0.8f);
    BuildDrone(drone);
    drone.SetTag("Drone");
    // The collider gives a tap something to hit, and as a trigger it blocks nothing. The node's
    // scale applies too, so the radius of 1 becomes 0.8 in the scene.
    drone.Add<Collider>(SphereShape{.radius = 1}, ContactLayer{}, ColliderKind::Trigger);
    drone.Add<Ui::main::DroneController>()._droneCamera = camera;
}

View SamplePager() {
    const Template page = Slab(Palette::Violet).Size(150, TouchSize).Holding({Icon("flag")}).AsTemplate();
    // The template is copied into the lambda, which outlives this function as part of the returned
    // view.
    const auto addPager = [page](Node& node) {
        node.Add<ScrollView>(AlongX);
        auto& filler = node.Add<Scripts::Utils::PageTest>();
        filler.eachItem = page;
        filler._pager = node.Add<Scripts::Utils::Pager>();
    };
    return View("Pager", addPager).Height(TouchSize);
}

View ClosableHint(Node& root) {
    auto& presenter = root.Add<Ui::main::BoxUiPresenter>();
    // The hint is looked up when the button is pressed, since its row does not exist yet at this
    // point. The button sits in that row and vanishes with it.
    const auto close = [&root] { root.FindInTree("DroneHint")->SetActive(false); };
    // The label is left empty here and bound to the presenter's _closeText, so its wording is the
    // presenter's affair.
    const View button = SecondaryButton({}).Named("CloseHint").Width(180).Bind(presenter._closeText);
    return Row({Slab().Holding({Body(Raw("Tap the drone for its box"))}), View(button).OnClick(presenter, close)})
        .Named("DroneHint");
}

} // namespace

// The camera must exist before the drone, whose controller is given a reference to it.
void BuildSpareParts(Node& root) {
    AddSurroundings(root.AddChild("Surroundings"), MapConstants::THEME::HUMMINGBIRD);
    AddBackdrop(root, MapConstants::THEME::HUMMINGBIRD);
    Node& eye = root.AddChild("Camera");
    eye.SetLocalPose({{0, 1.6f, -5.4f}, FromEuler({9, 0, 0})});
    Camera& camera = eye.Add<Camera>();
    camera.lens = {.fieldOfView = 56, .minAspect = 0.56f};
    AddTappableDrone(root, camera);

    // Passing touches on keeps a tap from flipping the switch by hand, so it serves as a display.
    const View storedFlip = Switch().Named("Flip").Do([](Node& node) { node.Add<FlipController>(); }).PassTouches();
    // Making this list also builds the fork, the wheel and the bikes under the root. Taking a
    // control out of the panel takes its prop out of the scene as well.
    const View controls = Panel().HugHeight().Gap(8).Column({
        Captioned("Fork", EarlyForkControl(root)),
        Row({LooseWheelButton(root), BikeChangeButton(root)}),
        Captioned("Pager", SamplePager()),
        Captioned("Flipped", Row({storedFlip, Note(Raw("As the steering is stored")).TextLeft()})),
    });
    CanvasOf(Order::Screens, {SafeColumn({SceneHeader("Spare parts"), ClosableHint(root), Space(), controls})})
        .AddTo(root);
}

} // namespace Tessaro::Workshop
