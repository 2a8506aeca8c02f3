#pragma once

#include "platform/render/VirtualCamera.h"

#include <optional>
#include <span>

namespace Platform {

/// A jolt to the cameras, which dies away.
struct Impulse {
    /// The first swing, in metres along the world's axes.
    Vec3 swing{0};
    float seconds = 0.45f;
};

/// Moves the Camera on its node to the live VirtualCamera after all other code of a frame, blends when another goes
/// live, and adds shakes. With none live, the camera stays where it is. It runs on game time.
class CameraDirector : public Component {
public:
    const Ref<VirtualCamera>& Live() const { return _live; }
    void Shake(const Impulse& impulse);
    /// `candidates` are the active virtual cameras, oldest first.
    void Direct(std::span<VirtualCamera* const> candidates);

private:
    struct Shaking {
        Impulse impulse;
        double startedAt;
    };

    void OnActivate() override;
    void OnDeactivate() override;
    void GoLive(VirtualCamera& next);
    float BlendProgress() const;
    Pose Shaken(Pose pose);

    Ref<VirtualCamera> _live;
    /// Followed while it fades out, for as long as it exists.
    Ref<VirtualCamera> _outgoing;
    std::optional<Shot> _blendFrom;
    std::optional<Shot> _shot;
    double _liveSince = 0;
    std::vector<Shaking> _shakes;
};

/// Sends impulses to every CameraDirector.
class ImpulseSource : public Component {
public:
    /// Metres of swing for each unit of velocity, up to `maxSwing`.
    float gain = 0.1f;
    float maxSwing = 0.3f;
    float seconds = 0.45f;
    /// Cameras farther than this from an impulse do not feel it.
    float reach = 100;

    void Emit(Vec3 position, Vec3 velocity) const;
};

} // namespace Platform
