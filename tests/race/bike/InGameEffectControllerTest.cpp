/*
 * Checks which effects InGameEffectController shows on the bike, the wheel, the camera and the
 * HUD, and that they are used again instead of piling up. No real bike is involved: the tests hand
 * statuses and events to the controller and then read the names of the active children in the
 * scene tree. Effects that have ended go back to a pool, so the tests tell active nodes from nodes
 * that merely exist and compare node counts over several rounds.
 */
#include "race/bike/InGameEffectController.h"

#include "art/effects/BikeEffects.h"
#include "ingame/hud/DriftEvaluationUiEffectController.h"
#include "platform/animation/Animator.h"
#include "platform/core/SceneTree.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Trail.h"
#include "race/bike/WheelController.h"
#include "support/EngineTest.h"

namespace Tessaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Looks at direct children, in their order in the tree. Inactive ones are left out, so an effect
// that is switched off does not show.
std::vector<std::string> ActiveChildren(const Node& node) {
    std::vector<std::string> names;
    for (const Node* child : node.Children())
        if (child->IsActive()) names.push_back(child->Name());
    return names;
}

class InGameEffectControllerTest : public Testing::EngineTest {
protected:
    InGameEffectControllerTest() { engine.Add<Animations>(); }

    // The one wheel stands in for both wheels, so whatever is made for a wheel lands on the same
    // node.
    void Become(BikeStatus status) { effects.SpawnEffect(status, *bike, wheel, wheel); }
    static Node* Shown(std::string_view name) { return Use<SceneTree>().Find(name); }

    // Held by a Ref, as one test destroys the bike and puts another in its place.
    Ref<Node> bike = Node::Create("bike");
    Node& wheel = Node::Create("frame").AddChild("wheel");
    Node& camera = Node::Create("camera");
    InGameEffectController& effects = Art::AddBikeEffects(Node::Create("effects"), &camera);
};

TEST_F(InGameEffectControllerTest, DriftAndBoosterTakeTurnsAndAreMadeOnce) {
    effects.SpawnRearRampTrailer(&wheel);
    const Trail& rearLight = Shown("RearLight")->Require<Trail>();
    // The second round goes from a boost back to a drift, which must switch off the boost effects
    // and reuse the nodes of the first.
    for (int round = 0; round < 2; ++round) {
        Become(BikeStatus::DRIFT);
        Become(BikeStatus::DRIFT_PEDAL);
        const ParticleSystem& smoke = Shown("Smoke")->Require<ParticleSystem>();
        EXPECT_THAT(ActiveChildren(*bike), ElementsAre("DriftSmoke"));
        EXPECT_THAT(ActiveChildren(camera), IsEmpty());
        EXPECT_TRUE(smoke.emitting && wheel.Child(0).Require<Trail>().emitting);
        EXPECT_FLOAT_EQ(rearLight.seconds, 0.05f);

        Become(BikeStatus::BOOST);
        // The smoke node stays active in a boost and merely stops emitting, so its state has to be
        // read from `emitting`.
        EXPECT_THAT(ActiveChildren(*bike), ElementsAre("DriftSmoke", "BoostEffect", "WindEffect"));
        EXPECT_THAT(ActiveChildren(camera), ElementsAre("SpeedLines"));
        EXPECT_FALSE(smoke.emitting || wheel.Child(0).Require<Trail>().emitting);
        EXPECT_FLOAT_EQ(rearLight.seconds, 0.3f);
    }
    // Two rounds leave three effects on the bike and one trail on the wheel, the same as one round
    // would.
    EXPECT_EQ(bike->ChildCount() + wheel.ChildCount(), 4);
}

TEST_F(InGameEffectControllerTest, SmokeGrowsWithTheSteering) {
    Become(BikeStatus::DRIFT);
    // A reference to the live settings, so it shows every change made by the steering below.
    const ParticleSettings& smoke = Shown("Smoke")->Require<ParticleSystem>().settings;
    // Full steering gives smoke up to 2.5 wide and 2 high, and none gives 1 by 1.
    for (const auto& [steer, largest] : {std::pair(-1.0f, Vec2(2.5f, 2)), {0.0f, Vec2(1)}}) {
        effects.SetSteerForDriftEffect(steer);
        EXPECT_EQ(Vec2(smoke.width.max, smoke.height->max), largest);
    }
}

TEST_F(InGameEffectControllerTest, SingleEffectsAppearInPlaceAndReturnToThePool) {
    using enum Bike::BikeCollisionType;
    const auto spawnAll = [&] {
        effects.SpawnCrashEffect(WALL, {1, 2, 3}, Right);
        effects.SpawnCrashEffect(ENEMY, {1, 2, 3}, Right);
        effects.SpawnGoldEffect(*bike);
        effects.SpawnHeal(*bike);
        effects.SpawnOvertake(*bike, -Right);
        effects.SpawnScore(*bike, 5);
        effects.SpawnScore(*bike, 3);
    };
    spawnAll();
    EXPECT_LT(AngleBetween(Shown("WallHit")->Forward(), Right), 0.1f);
    // The hit was reported at a height of 2, but the effect appears at 0.5. The other two
    // coordinates are kept.
    EXPECT_EQ(Shown("RivalHit")->Position(), Vec3(1, 0.5f, 3));
    EXPECT_EQ(Shown("GoldSparkle")->Position(), Up);
    EXPECT_LT(AngleBetween(Shown("Overtake")->Child(0).Forward(), -Right), 0.1f);
    // The score of 3 leaves no effect behind, while the score of 5 has one of its own.
    EXPECT_THAT(ActiveChildren(*bike), ElementsAre("Heal", "Overtake", "Score5"));

    // Taken when everything has been spawned once. Two more rounds must not add a node.
    const int nodes = Use<SceneTree>().NodeCount();
    for (int round = 0; round < 2; ++round) {
        // Longer than the longest of these effects lasts. Afterwards they have left the bike
        // altogether and are not just hidden on it.
        RunFor(5.1);
        EXPECT_EQ(bike->ChildCount(), 0);
        EXPECT_THAT(ActiveChildren(*Shown("Effects")), IsEmpty());
        spawnAll();
    }
    EXPECT_EQ(Use<SceneTree>().NodeCount(), nodes);
}

TEST_F(InGameEffectControllerTest, NextBikeStartsCleanAfterOneIsDestroyedInABoost) {
    Become(BikeStatus::DRIFT);
    Become(BikeStatus::BOOST);
    effects.SpawnScore(*bike, 10);
    // The effects hanging on the bike go with it, so the controller must be told and must not hand
    // out those nodes again.
    bike->Destroy();
    effects.OnBikeDestroy();
    RunFrames();
    EXPECT_THAT(ActiveChildren(camera), IsEmpty());
    EXPECT_EQ(wheel.ChildCount(), 0);

    bike = Node::Create("bike");
    Become(BikeStatus::BOOST);
    effects.SpawnScore(*bike, 10);
    EXPECT_THAT(ActiveChildren(*bike), ElementsAre("BoostEffect", "WindEffect", "Score10"));
    Become(BikeStatus::FAIL);
    // Gives the score time to run out, so that the wreck is all that is left on the bike.
    RunFor(2);
    EXPECT_THAT(ActiveChildren(*bike), ElementsAre("Wreck"));
}

TEST_F(InGameEffectControllerTest, DriftGradeLeavesWhenItsClipSaysSoEachTime) {
    effects._evalParent = Node::Create("hud");
    // Two grades get a template. PERFECT has none, and asking for it must show nothing.
    effects._evalOops = Template("Plain", [](Node&) {});
    effects._evalNice = Template("Animated", [](Node& root) {
        // The events are listed out of time order. The grade is still there at 0.4 s, after the
        // event at 0.1 s, and gone at 0.6 s, after the one at 0.5 s.
        root.Add<Animator>(Clip(1).Event(0.5f, "first").Event(0.1f, "second"));
        root.Add<DriftEvaluationUiEffectController>();
    });
    effects.SpawnDriftEvalutaionEffect(DriftEvaluation::OOPS);
    effects.SpawnDriftEvalutaionEffect(DriftEvaluation::PERFECT);
    for (int round = 0; round < 2; ++round) {
        effects.SpawnDriftEvalutaionEffect(DriftEvaluation::NICE);
        RunFor(0.4);
        EXPECT_THAT(ActiveChildren(*effects._evalParent), ElementsAre("Plain", "Animated"));
        RunFor(0.2);
        EXPECT_THAT(ActiveChildren(*effects._evalParent), ElementsAre("Plain"));
    }
    // The plain grade has no clip to send it away and was still there after 1.2 s, so it has to
    // leave after a time of its own.
    RunFor(4);
    EXPECT_EQ(effects._evalParent->ChildCount(), 0);
}

TEST_F(InGameEffectControllerTest, EachEnhanceLevelReplacesTheWheelEffectsByItsOwn) {
    wheel.AddChild("Model");
    // Level 16 has no effects. The front wheel may be null, and the wheel's model must stay
    // whatever happens to its effects.
    effects.SpawnWheelEffect(16, nullptr, &wheel);
    EXPECT_THAT(ActiveChildren(wheel), ElementsAre("Model"));

    std::set<std::vector<std::string>> looks;
    // Each level's names go into a set, so fifteen entries mean that no two levels look alike. The
    // countdown ends at level 1, whose effect is checked by name below.
    for (int level = 15; level >= 1; --level) {
        effects.SpawnWheelEffect(level, nullptr, &wheel);
        looks.insert(ActiveChildren(wheel));
    }
    EXPECT_EQ(looks.size(), 15u);
    EXPECT_THAT(ActiveChildren(wheel), UnorderedElementsAre("Model", "E_BreezeComets"));
    effects.DespawnWheelEffectPool(nullptr, &wheel);
    EXPECT_THAT(ActiveChildren(wheel), ElementsAre("Model"));
}

TEST_F(InGameEffectControllerTest, WheelSpinsOnlyOnceTheRaceHasStarted) {
    engine.Add<PhysicsWorld>();
    // The tyre's scale of 0.7 gives a radius of 0.35, so the wheel measures the scaled collider
    // and not the bare shape.
    wheel.AddChild("tyre").Add<Collider>(SphereShape{}).GetNode().SetLocalScale(0.7f);
    EXPECT_FLOAT_EQ(wheel.Add<WheelController>().Radius(), 0.35f);
    RunFor(0.1);
    EXPECT_EQ(wheel.LocalRotation(), NoRotation);

    GameEventManager::TriggerEvent(GameEvent::Start);
    RunFor(0.1);
    // 30 degrees in a tenth of a second is a spin of 300 degrees a second.
    EXPECT_NEAR(wheel.LocalEuler().x, 30, 0.1f);
}

} // namespace
} // namespace Tessaro
