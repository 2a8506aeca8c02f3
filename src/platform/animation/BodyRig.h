#pragma once

#include "platform/animation/Animations.h"
#include "platform/animation/Limb.h"

namespace Platform {

/// Corrects an animated figure: its hands go to their targets and its head turns toward one. Disabled, it leaves the
/// animation alone. The figure must be posed anew in every drawn frame, as the corrections add to its pose.
class BodyRig : public Poser {
public:
    struct Hand {
        /// Where the wrist belongs, and how it is turned.
        Ref<Node> target;
        /// 0..1.
        float positionWeight = 0;
        float rotationWeight = 0;

        // Set by the template.
        Limb arm;

    private:
        friend class BodyRig;
        /// Follows the two weights, so that a hand moves to its target and does not jump there.
        Vec2 _shown{0};
    };

    struct Look {
        Ref<Node> target;
        /// 0..1.
        float headWeight = 1;
        float eyesWeight = 0;

        // Set by the template.
        Ref<Node> neck;
        Ref<Node> eyes;
        /// The most that the head turns to either side, and up or down.
        float yawLimit = 70;
        float pitchLimit = 30;
    };

    BodyRig() : Poser(PoseStage::Reach) {}

    Hand LeftHand;
    Hand RightHand;
    Look Gaze;
    /// The middle of the skull: what is worn on the head hangs here. Set by the template.
    Ref<Node> Head;

private:
    void OnDeactivate() override;
    void OnPose(float seconds) override;
    static void Reach(Hand& hand, float seconds);
    void TurnGaze(float seconds);

    float _gazeShown = 0;
};

} // namespace Platform
