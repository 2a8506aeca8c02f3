/*
 * Puts together a playable scene with two vehicles, a chase camera, the arena and the controls on
 * screen. The order matters: the camera needs a target inside the finished bike, the arena's doors
 * need the camera, and the controls need the camera's control. The buttons hold no driving logic;
 * each carries an input component that writes the shared input. The keyboard and touch scenes run
 * the same code and differ in one flag, which goes to the pointer tracker.
 */
#include "tools/vehicles/demo/TestDriveScene.h"

#include "tools/vehicles/Crash.h"
#include "tools/vehicles/TestDrive.h"
#include "tools/vehicles/VehicleControl.h"
#include "tools/vehicles/demo/ProvingGround.h"
#include "tools/vehicles/demo/VehicleTemplates.h"
#include "tools/workshop/Workshop.h"
#include "tools/workshop/WorkshopScenes.h"

namespace Halvoss {

namespace {

using namespace Tessaro::Art::Kit;
namespace Palette = Tessaro::Art::Palette;
using Tessaro::Art::Kit::View;
using enum VehiclesInputType;

constexpr float SteeringSize = 150;
constexpr float PedalWidth = 170;

// Makes a button drive: the input component on its node turns pointer presses and releases into
// the held state of `type`. The type is captured by value, so the callback does not depend on this
// call's arguments.
View Held(View button, std::string name, VehiclesInputType type) {
    return button.Named(std::move(name)).Do([type](Node& node) { node.Add<VehicleInput>(type); });
}

View SteeringButton(const std::string& icon, std::string name, VehiclesInputType type) {
    return Held(SlabButton(Palette::Paper, {Icon(icon, 72, Palette::Ink)}).Size(SteeringSize), std::move(name), type);
}

View Pedal(std::string caption, Color fill, std::string name, VehiclesInputType type, float height = TouchSize) {
    const View button = SecondaryButton(Raw(std::move(caption)), fill).Size(PedalWidth, height);
    return Held(button, std::move(name), type).TextSize(height > TouchSize ? 52 : 28);
}

View TouchControls() {
    // The gas pedal is two touch sizes and a spacing tall, to match the rear brake and reverse
    // pedals stacked beside it.
    return Column({
        Row({Space(), Pedal("FRONT", Palette::Hot, "FrontBrake", FrontBrake),
             Pedal("BOOST", Palette::Cool, "Boost", ForceAccelerate)}),
        Row({SteeringButton("back", "Left", LeftSteering), SteeringButton("next", "Right", RightSteering), Space(),
             Column({Pedal("REAR", Palette::Hot, "RearBrake", BackBrake),
                     Pedal("REVERSE", Palette::Paper, "Reverse", BackGas)})
                 .Width(PedalWidth),
             Pedal("GAS", Palette::Gold, "Gas", Gas, 2 * TouchSize + Spacing)})
            .Gap(12),
    });
}

View KeyHint(std::string key, std::string action) {
    return Row({Chip(Raw(std::move(key)), Palette::Gold), Note(Raw(std::move(action)), Palette::Paper).TextLeft()});
}

/// It also carries the one input that reads the keyboard.
View KeyLegend() {
    const View legend = Panel().HugHeight().Gap(8).Column({
        Row({KeyHint("W S", "Gas, reverse"), KeyHint("A D", "Steer")}),
        Row({KeyHint("F B", "Front, rear brake"), KeyHint("E", "Boost")}),
        Row({KeyHint("C", "Chase or orbit"), KeyHint("SPACE", "Hold the orbit")}),
    });
    // The input keeps its default type, which matters to pointer events alone; reading the keys
    // fills all the shared values whatever the type is.
    return View(legend).Do([](Node& node) { node.AddChild("Keyboard").Add<VehicleInput>(); });
}

CameraControl& AddCamera(Node& root, Node& target, bool isMobile) {
    Node& node = root.AddChild("DemoCamera");
    node.Add<Camera>().lens.fieldOfView = 66;
    CameraControl& control = node.Add<CameraControl>();
    control.pointer = node.Add<PointerTracker>();
    control.pointer->isMobile = isMobile;
    control.target = target;
    control.distance = 5;
    control.y = 14;
    control.x = -20;
    control.zDistance = 4.6f;
    control.yDistance = 1.6f;
    control.rotationDamping = 7;

    // The chase starts settled.
    control.targetPosition = target.Position();
    control.zDisplacement = Forward * control.zDistance;
    control.yDisplacement = Up * (target.Position().y + control.yDistance);
    node.SetPosition(control.yDisplacement - control.zDisplacement);
    node.LookAt(target.Position());
    return control;
}

/// Fades the vehicles out, to show the ground under them.
View SeeThroughSwitch(CrossPlatformControl& control) {
    const auto seeThrough = [&control](bool on) {
        // Goes through all the vehicles, not just the driven one, so that a switch of vehicle
        // keeps the look. Inactive nodes are searched too, as a vehicle may be switched off.
        for (const Ref<Vehicle>& vehicle : control.vehicles)
            vehicle->GetNode().GetInTree<CrashChecker>(Include::Inactive)->MakeTransparent(!on);
    };
    return Slab()
        .Size(230, TouchSize)
        .Gap(8)
        .Row({Icon("eye", 44, Palette::Cool), Tessaro::Workshop::SwitchFor(control, seeThrough).Named("SeeThrough")});
}

void AddControls(Node& root, CameraControl& camera) {
    // Added ahead of the screen, because the views below bind to its data.
    auto& control = root.Add<CrossPlatformControl>();
    control.vehicleSwitch = root.Add<VehicleSwitch>();
    control.vehicleSwitch->cameraControl = camera;
    CanvasOf(Order::Screens,
             {SafeColumn({
                 Tessaro::Workshop::SceneHeader("Test drive"),
                 Row({Choice().Named("Vehicles").Bind(control.vehiclesData), SeeThroughSwitch(control)}),
                 Space(),
                 KeyLegend().Named("Keys").Bind(control.pcInput),
                 TouchControls().Named("Buttons").Bind(control.mobileInput),
             })})
        .AddTo(root);
    // The choice writes the bound data and its change triggers the switch, so the view never calls
    // the vehicles itself.
    control.vehiclesData->Changed.Subscribe(control, [&control](int) { control.SwichVehicles(); });
}

void BuildTestDrive(Node& root, bool isMobile) {
    // The node names come from the control's own constants, so that scene and control agree on
    // them.
    Node& bike = root.AddChild(CrossPlatformControl::FirstVehicle);
    BuildMotocrossBike(bike);
    BuildSportQuad(root.AddChild(CrossPlatformControl::SecondVehicle));
    // The result of Find is used unchecked, so the bike must be built by now and contain a node of
    // this name.
    CameraControl& camera = AddCamera(root, *bike.Find("CameraTarget"), isMobile);
    AddProvingGround(root, camera.GetNode().Require<Camera>());
    AddControls(root, camera);
}

} // namespace

void BuildKeyboardTestDrive(Node& root) {
    BuildTestDrive(root, false);
}

void BuildTouchTestDrive(Node& root) {
    BuildTestDrive(root, true);
}

} // namespace Halvoss
