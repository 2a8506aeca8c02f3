#pragma once

#include "art/world/WorldArt.h"
#include "foundation/GameEventManager.h"
#include "platform/core/SceneTree.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "race/Tag.h"
#include "race/course/BlockController.h"
#include "race/course/ChallengeBlockManager.h"
#include "race/course/RoadBlockManager.h"
#include "scenes/race/CourseSetup.h"
#include "support/DataTest.h"

namespace Testing {

using namespace Tessaro;

/// The game's real courses, ridden by a ball that is carried along the centre line and streams the road as a bike does.
class CourseTest : public DataTest {
protected:
    CourseTest() {
        engine.Add<Input>();
        engine.Add<PhysicsWorld>();
        engine.Add<Art::WorldArt>();
        Scenes::RegisterCourseContent();
    }

    RoadBlockManager& BuildRoad(const std::string& mapId) {
        RoadBlockManager& road = Scenes::AddRoadCourse(Node::Create("Scene"));
        course = road;
        Start(mapId);
        return road;
    }

    ChallengeBlockManager& BuildChallenge(const std::string& themeId) {
        Hub().CurrentStageModel.ThemeId.Set(themeId);
        ChallengeBlockManager& challenge = Scenes::AddChallengeCourse(Node::Create("Scene"));
        course = challenge;
        Start(std::nullopt);
        return challenge;
    }

    /// Builds the level and puts a new ball just behind the start.
    void Start(const std::optional<std::string>& mapId) {
        GameEventManager::TriggerEvent(GameEvent::CreateLevel, mapId ? Payload(*mapId) : Payload());
        met.clear();
        distance = -MapConstants::PathUnitLength;
        _carried = 0;
        if (ball) ball->Destroy();
        ball = Node::Create("Ball");
        ball->SetPosition(Forward * -2.0f);
        ball->Add<Collider>(
            SphereShape{0.3f, Up * 0.5f},
            ContactLayer{Constants::Layer::PlayerBit, Constants::Layer::MarkerBit | Constants::Layer::FinishBit});
        RigidBody& body = ball->Add<RigidBody>();
        body.LockRotation = true;
        body.TriggerEntered.Subscribe(*ball, [this](Collider& trigger) { Meet(trigger.GetNode()); });
        engine.RunFrame(Clock::StepSeconds, Drawing::Off);
    }

    /// Carries the ball on to `end` metres. Throws when the road runs out.
    void RideTo(float end, float metresPerSecond = 45) {
        while (_carried < end) {
            _carried += metresPerSecond * Clock::StepSeconds;
            const float units = _carried / MapConstants::PathUnitLength;
            const int next = static_cast<int>(units);
            const Vec3 from = next == 0 ? Vec3(0) : course->PathManager->GetPathUnit(next - 1).value().CenterPosition;
            const Vec3 to = course->PathManager->GetPathUnit(next).value().CenterPosition;
            ball->SetRotation(LookRotation(to - from));
            ball->Require<RigidBody>().Velocity =
                (Lerp(from, to, units - next) - ball->Position()) / Clock::StepSeconds;
            engine.RunFrame(Clock::StepSeconds, Drawing::Off);
        }
        ball->Require<RigidBody>().Velocity = Vec3(0);
    }

    /// Below the course and its blocks, whether or not the ball met them.
    static int CountTagged(const std::string& tag) {
        return std::ranges::count(Use<SceneTree>().FindComponents<Collider>(), tag,
                                  [](const Collider* collider) { return collider->GetNode().Tag(); });
    }

    Ref<AbsMapBlockManager> course;
    Ref<Node> ball;
    /// By the distance triggers.
    float distance = 0;
    /// The triggers that the ball has met, by tag.
    std::map<std::string, std::vector<Ref<Node>>> met;

private:
    void Meet(Node& trigger) {
        met[trigger.Tag()].emplace_back(trigger);
        if (trigger.Tag() == Constants::Tag::Tutorial) trigger.SetActive(false);
        if (trigger.Tag() != Constants::Tag::Distance) return;
        trigger.SetActive(false);
        distance += MapConstants::PathUnitLength;
        GameEventManager::TriggerEvent(GameEvent::ManageBlocks, distance);
    }

    float _carried = 0;
};

} // namespace Testing
