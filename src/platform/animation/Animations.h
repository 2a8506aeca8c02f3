// Animation. An Animator plays the Clips of a controller on its node's tree; rigs then turn the values that the clips
// drive into poses, and a BodyRig puts hands and gaze on their targets. All of these are Posers, run once a frame by
// the Animations system, between the frame code and the late frame code. Times are seconds, angles degrees.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/System.h"

#include <array>
#include <vector>

namespace Platform {

/// In running order. Only the first runs in frames that are not drawn.
enum class PoseStage { Clips, Mount, Body, Reach };

/// A component that poses nodes once a frame.
class Poser : public Component {
public:
    explicit Poser(PoseStage stage) : _stage(stage) {}

protected:
    void OnCreate() final;

private:
    friend class Animations;

    /// `seconds` of game time have passed; 0 asks for the present pose.
    virtual void OnPose(float seconds) = 0;

    PoseStage _stage;
};

class Animations : public System {
public:
    /// Poses a tree at once, without time passing, for a picture that is taken before the next frame.
    static void PoseNow(Node& root);

    void OnAnimate() override;

private:
    friend class Poser;

    std::array<std::vector<Ref<Poser>>, static_cast<int>(PoseStage::Reach) + 1> _stages;
    /// Game time since the last drawn frame, which the later stages then catch up on.
    float _unseenSeconds = 0;
};

} // namespace Platform
