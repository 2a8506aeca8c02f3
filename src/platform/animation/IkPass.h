#pragma once

#include "platform/animation/Animations.h"
#include "platform/animation/Limb.h"
#include "platform/reactive/Signal.h"

namespace Platform {

enum class IkGoal { RightHand, LeftHand, RightFoot, LeftFoot };

/// The last pass over an animated figure, in which game code says where its hands, feet and gaze belong. Goals are in
/// the world, have weights from 0 to 1, and hold for one pass. The figure must be posed anew before each.
class IkPass : public Poser {
public:
    IkPass() : Poser(PoseStage::Reach) {}

    /// Raised once the figure has its animated pose; listeners set the goals.
    Signal<> Began;

    void SetGoal(IkGoal goal, const Pose& pose, float weight);
    /// The place that the limb's elbow or knee points to.
    void SetHint(IkGoal goal, Vec3 position, float weight);
    void SetLookAt(Vec3 position, float weight) { _look = {position, weight}; }

    // Set by the template.
    /// In the order of IkGoal.
    std::array<Limb, 4> Limbs;
    Ref<Node> Head;
    /// Degrees that the head turns at most, at full weight.
    float LookLimit = 40;

private:
    struct Point {
        Vec3 position{0};
        float weight = 0;
    };

    struct Aim {
        Pose pose;
        float weight = 0;
        Point hint;
    };

    void OnPose(float seconds) override;
    static void Reach(const Limb& limb, const Aim& aim);
    void TurnHead() const;

    std::array<Aim, 4> _aims;
    Point _look;
};

} // namespace Platform
