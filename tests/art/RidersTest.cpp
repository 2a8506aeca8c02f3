/*
 * Tests the models and animations of bikes, riders and helmets. The fixture registers the rider
 * templates and prepares one animation controller, from which the tests take animator controllers
 * and status infos. Model tests reduce a template to a single number and compare those numbers.
 * Animation tests set a controller or trigger, run frames so that the animator takes it up, and
 * then read state names or measure distances between limbs and their holds.
 */
#include "art/bike/BikeGeometry.h"
#include "art/bike/BikeModel.h"
#include "art/bike/BikeRig.h"
#include "art/rider/RiderAnimations.h"
#include "art/rider/RiderModel.h"
#include "art/rider/RiderRig.h"
#include "lobby/profile/ProfileCharacterAnimController.h"
#include "platform/core/Format.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/DrawList.h"
#include "platform/render/MeshRenderer.h"
#include "platform/storage/Resources.h"
#include "race/bike/BikeAnimationController.h"
#include "scenes/riders/RiderCatalogue.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <set>

namespace Tessaro::Art {
namespace {

class RidersTest : public Testing::EngineTest {
protected:
    RidersTest() {
        engine.Add<Resources>();
        engine.Add<PhysicsWorld>();
        Scenes::RegisterRiders();
        SetUpBikeAnimation(animation);
    }

    /// A figure that differs between models that look different, as seen from `distance`; 0 for no model.
    static double Fingerprint(const Template& model, float distance) {
        DrawList list({.pose = {Forward * -distance}});
        double sum = 0;
        // Sums over the meshes in the tree. A vertex at (0, 0, 1) with the normal (0, 0, 1) and a
        // red of 0.5 adds 2.5.
        for (MeshRenderer* renderer : Instantiate(model).GetAllInTree<MeshRenderer>()) {
            // Submitting must come before the mesh is read, because `distance` reaches the result
            // only through the draw list.
            renderer->Submit(list);
            if (!renderer->mesh) continue;
            for (const Vertex& vertex : renderer->mesh->Data().vertices)
                sum += glm::length(vertex.position + vertex.normal) + vertex.color.r;
        }
        return sum;
    }

    // The framework makes a new fixture for each test, so a test can change this, as the one on
    // chances does with SpecialRatio, without affecting the others.
    BikeAnimationController animation;
};

TEST_F(RidersTest, EveryBikeRiderAndHelmetHasASoundModelOfItsOwn) {
    std::vector<Template> models;
    for (const Json& bike : Use<Resources>().ReadJson("server/bikes.json"))
        models.push_back(Scenes::BikeTemplate(bike["bikeId"]));
    for (const char* rider : {"MW", "SL", "JH", "mw_femalesize", "jh_femalesize"})
        models.push_back(Scenes::RiderTemplate(rider));
    for (int helmet = 1; helmet <= 10; ++helmet)
        models.push_back(Scenes::HelmetTemplate(Format("H{0:D2}", helmet)));

    for (const float distance : {2.0f, 30.0f}) {
        // Starts with 0, the figure of a model without meshes, so an empty model fails like a
        // duplicate. The set is new for each distance: a model may look the same near and far, but
        // not the same as another.
        std::set<double> seen{0};
        for (const Template& model : models) {
            const double fingerprint = Fingerprint(model, distance);
            // Has to stop the test, because a NaN has no place in the order of a set and would
            // make the insertions after it meaningless.
            ASSERT_TRUE(std::isfinite(fingerprint)) << model.Name();
            EXPECT_TRUE(seen.insert(fingerprint).second) << model.Name();
        }
    }
}

// Puts a rider on a bike with each handlebar, takes it through the statuses and keeps the widest
// gap between limbs and holds.
TEST_F(RidersTest, HandsStayOnTheBarsAndFeetOnThePedalsOfEveryKindOfBike) {
    using enum BikeStatus;
    for (int type = 0; type < BikeHandleTypeCount; ++type) {
        const auto handlebar = static_cast<BikeHandleType>(type);
        Node& root = Node::Create("Bike");
        // Away from the origin and turned, so a target computed in local space but used as a world
        // position would show up as a gap.
        root.SetWorldPose({{5, 0, 9}, AngleAxis(70, Up)});
        const BikeParts parts = BuildBikeModel(root, {.handlebar = handlebar});
        // The grips hang below the stem and so turn with it when the test steers. The templates
        // are indexed by the handlebar's number.
        const Node& grips = Instantiate(HandTargetTemplates()[type], &parts.stem->Child(0));
        const BikeRig& bike = *root.GetInTree<BikeRig>();
        const RiderRig& rider = Scenes::AddHelmetedRider(*parts.models, "SL", "H01").Require<RiderRig>();
        const auto gap = [&](Skeleton::Bone limb, const Node& hold) {
            return glm::distance(rider.LimbAt(limb).end->Position(), hold.Position());
        };
        // The animators in the tree share one controller, so the same parameters below can drive
        // them together.
        for (Animator* animator : root.GetAllInTree<Animator>())
            animator->SetController(animation.GetBikeAnimatorController(handlebar));

        for (const BikeStatus status : {IDLE, ACCEL, MAX, BOOST, DRIFT, DRIFT_PEDAL, ZOMBIE, CRASH_SIDE, CRASH_FRONT}) {
            // Steers hard to one side for DRIFT and to the other for DRIFT_PEDAL. At 80 the models
            // also turn by 80 and lean by about -27.
            const float steer = status == DRIFT ? 80 : status == DRIFT_PEDAL ? -80 : 0;
            parts.stem->SetLocalEuler({steer, 0, 0});
            parts.models->SetLocalEuler({0, steer, -steer / 3});
            for (Animator* animator : root.GetAllInTree<Animator>()) {
                animator->SetInteger("BikeStatus", static_cast<int>(status));
                animator->SetTrigger("Changed");
            }
            // The maximum over 90 frames takes in the change from the previous status, so one
            // frame with a hand off the bar is enough to fail.
            float hands = 0;
            float feet = 0;
            for (int frame = 0; frame < 90; ++frame) {
                RunFrames(1, Drawing::On);
                hands = std::max({hands, gap(Skeleton::LeftArm, *grips.Find("LeftHand")),
                                  gap(Skeleton::RightArm, *grips.Find("RightHand"))});
                feet = std::max(
                    {feet, gap(Skeleton::LeftLeg, *bike.LeftPedal), gap(Skeleton::RightLeg, *bike.RightPedal)});
            }
            SCOPED_TRACE(Format("{0} in {1}", handlebar, status));
            EXPECT_LT(hands, 0.01f);
            // The leg's end is measured at the ankle, which stays above the pedal, so the expected
            // gap is not 0. A widest gap of 0.12 passes and one of 0.14 fails.
            const float ankleToPedal = 0.125f;
            // In a crash the feet may leave the pedals, while the hands are still held to their
            // limit.
            if (status != CRASH_SIDE && status != CRASH_FRONT) {
                EXPECT_NEAR(feet, ankleToPedal, 0.01f);
            }
        }
    }
}

TEST_F(RidersTest, EveryStatusHasAnInfoAndAStateThatItsNameTriggers) {
    Animator& rival = Node::Create("Rival").Add<Animator>(animation.GetEnemyAnimatorController(BikeHandleType::FLAT));
    // Counts through the numeric values up to and including NONE, so it relies on the enum having
    // no gaps.
    for (int status = 0; status <= static_cast<int>(BikeStatus::NONE); ++status) {
        rival.SetTrigger(animation.GetAnimInfo(static_cast<BikeStatus>(status)).TriggerName());
        // The trigger takes effect in a frame, so the state's name can only be read after one has
        // run.
        RunFrames();
        EXPECT_EQ(rival.StateName(), EnumName(static_cast<BikeStatus>(status)));
    }
    EXPECT_FALSE(animation.GetAnimInfo(BikeStatus::SUCCESS).IsEnabledIK(BikeHandleType::DROP)) << "the arms go up";

    // A value outside the known handlebars gets an answer and no exception: the limbs are not
    // guided and the controller is empty.
    const auto unknown = static_cast<BikeHandleType>(7);
    EXPECT_FALSE(animation.GetAnimInfo(BikeStatus::ACCEL).IsEnabledIK(unknown));
    EXPECT_FALSE(animation.GetBikeAnimatorController(unknown));
}

TEST_F(RidersTest, TheProfileRiderStrikesEveryPoseButOnlyOnceEnabled) {
    Node& rider = Instantiate(Scenes::RiderTemplate("JH"));
    // Long enough for a pose to have begun if the component were already at work.
    RunFor(11);
    EXPECT_FALSE(rider.Require<Animator>().Controller());

    rider.Require<ProfileCharacterAnimController>().SetEnabled(true);
    std::set<std::string_view> states;
    for (int second = 0; second < 120; ++second) {
        RunFor(1);
        states.insert(rider.Require<Animator>().StateName());
    }
    // The match is exact, so a state beyond these four fails as well as a missing one. Sampling
    // once a second can miss a state shorter than that.
    EXPECT_THAT(states, testing::UnorderedElementsAre("Stand", "Wave", "Cheer", "Flex"));
}

TEST_F(RidersTest, AMissingOrDoubledInfoFailsEveryLookUp) {
    BikeAnimationController faulty;
    faulty.AnimationInfos = {{BikeStatus::IDLE}, {BikeStatus::IDLE}};
    EXPECT_THROW(faulty.GetAnimInfo(BikeStatus::IDLE), std::logic_error);
    // Repeated on purpose: a first failure must not leave behind a half-built table that lets the
    // second look-up succeed.
    EXPECT_THROW(faulty.GetAnimInfo(BikeStatus::IDLE), std::logic_error);
    // With one IDLE left nothing is doubled, so the next failure comes from the missing MAX alone.
    faulty.AnimationInfos.pop_back();
    EXPECT_THROW(faulty.GetAnimInfo(BikeStatus::MAX), std::logic_error);
}

TEST_F(RidersTest, OccasionalAnimationsComeByTheirOwnChance) {
    Animator& rider = Node::Create("Rider").Add<Animator>();
    // Rules the special animation out, so its count below must be exactly 0.
    animation.SpecialRatio = 0;
    std::map<std::string, int> played;
    for (int i = 0; i < 500; ++i) {
        rider.SetController(animation.GetCharacterAnimatorController(Characters::MW));
        animation.CheckAndPlayCharacterAnimation(rider);
        RunFrames();
        ++played[std::string(rider.StateName())];
    }
    // 100 of 500 is a chance of one in five. The standard deviation is about 9, so a margin of 30
    // makes a failure by bad luck very rare.
    EXPECT_NEAR(played["SIGNATURE"], 100, 30);
    EXPECT_EQ(played["SPECIAL"], 0);
}

} // namespace
} // namespace Tessaro::Art
