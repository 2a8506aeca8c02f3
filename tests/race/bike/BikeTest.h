#pragma once

#include "foundation/audio/BikeAudioPlayer.h"
#include "foundation/prefs/TessaroPref.h"
#include "platform/audio/AudioMixer.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "race/Tag.h"
#include "race/bike/BikeController.h"
#include "race/bike/BikeEventListener.h"
#include "race/bike/ControlHub.h"
#include "race/course/PathManager.h"
#include "race/missions/MissionManager.h"
#include "scenes/Catalogue.h"
#include "scenes/race/RideRig.h"
#include "support/DataTest.h"

namespace Tessaro {

/// The real bike, tuning, input and cameras on an empty plain. The bike has a top speed of 25 m/s, a durability of 1
/// and a booster factor of 1.25.
class BikeTest : public Testing::DataTest {
protected:
    static constexpr float TopSpeed = 25;
    static constexpr Vec2 Middle{375, 400};

    BikeTest() {
        engine.Add<Screen>();
        engine.Add<Renderer>();
        engine.Add<Input>();
        engine.Add<AudioMixer>(AudioOutput::None);
        engine.Add<PhysicsWorld>();
        Scenes::RegisterCatalogue();
        AddManager<BikeAudioPlayer>();
        AddManager<MissionManager>();
        TessaroPref::SetCharacterId("MW");
        Instantiate({"Plain", [this](Node& root) {
                         rig = Scenes::AddRideRig(root);
                         path = root.Add<PathManager>();
                     }});
    }

    /// Replaces the bike by one that has rolled in and got the start signal. `equip` runs before its Init.
    void StartRace(const std::function<void(BikeController&)>& equip = {}) {
        if (bike) bike->GetNode().Destroy();
        for (const Ref<Node>& prop : std::exchange(_props, {})) {
            prop->Destroy();
        }
        GameEventManager::TriggerEvent(GameEvent::CreateLevel);
        bike = rig.Assemble("2002");
        bike->PathManager = path;
        bike->EnabledBooster = true;
        bike->BikeEventListener = std::make_shared<BicycleController::BikeEventListener>();
        if (equip) equip(*bike);
        bike->Init(10, 90, 0, 50);
        ASSERT_TRUE(RunUntilStatus(BikeStatus::IDLE));
        Hub().PlayStatus.Set(ModelManager::GameStatus::Running);
        GameEventManager::TriggerEvent(GameEvent::UIPlay);
        GameEventManager::TriggerEvent(GameEvent::Start);
    }

    void StartAtTopSpeed(const std::function<void(BikeController&)>& equip = {}) {
        StartRace(equip);
        ASSERT_TRUE(RunUntilStatus(BikeStatus::MAX));
        RunFor(1);
    }

    bool RunUntilStatus(BikeStatus status, double limitSeconds = 10) {
        return RunUntil([&] { return bike->Status() == status; }, limitSeconds);
    }

    void Finger(TouchPhase phase, Vec2 place = Middle) {
        Use<Input>().Post(TouchEvent{phase, place});
        RunFrames();
    }

    /// Holds the screen without steering, then flicks upward and lets go.
    void ChargeAndBoost(double chargeSeconds) {
        Finger(TouchPhase::Began);
        RunFor(chargeSeconds);
        Finger(TouchPhase::Moved, Middle + Vec2(0, 200));
        Finger(TouchPhase::Ended, Middle + Vec2(0, 200));
        RunFrames(2);
    }

    /// A tagged trigger, placed in the bike's own axes.
    Node& AddTrigger(const char* tag, Vec3 place, Vec3 size = {10, 4, 0.2f}) {
        Node& node = AddProp(tag, place);
        node.Add<Collider>(BoxShape{size}, Constants::Layer::Marker, ColliderKind::Trigger);
        return node;
    }

    /// A wall across the bike's way, turned by `yaw` from facing it.
    void AddWall(float ahead, float yaw) {
        Node& node = AddProp(Constants::Tag::Wall, Forward * ahead);
        node.Rotate(Up * yaw);
        node.Add<Collider>(WallStrip{{Right * -100.0f, Right * 100.0f}}, Constants::Layer::Wall);
    }

    Node& AddProp(const char* tag, Vec3 place) {
        Node& node = Node::Create(tag);
        node.SetTag(tag);
        node.SetWorldPose({bike->GetNode().ToWorld(place), bike->GetNode().Rotation()});
        _props.emplace_back(node);
        return node;
    }

    /// Degrees to the right of the start's direction.
    float Heading() const { return DeltaAngle(0, bike->GetNode().Euler().y); }

    PlayModel& play = Hub().PlayModel;
    BikeAssembly rig;
    Ref<PathManager> path;
    Ref<BikeController> bike;

private:
    std::vector<Ref<Node>> _props;
};

} // namespace Tessaro
