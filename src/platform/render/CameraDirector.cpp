/*
 * Picks a virtual camera, blends towards its shot and writes the result, with shakes added, to the
 * node and lens. Direct drives this on each call: GoLive notes where a blend begins, BlendProgress
 * times it and Shaken adds the jolts last. `_shot` keeps the unshaken result, so a later blend
 * does not start from a shaken pose. ImpulseSource passes impulses to the directors in reach.
 */
#include "platform/render/CameraDirector.h"

#include "platform/core/Clock.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace Platform {
namespace {

/// Swings a second: along the impulse, then the two tremors across it, which make even a jolt along the view visible.
constexpr Vec3 ShakeRates{9, 13, 17};
constexpr float TremorShare = 0.45f;
constexpr float RollPerMetre = 7;

float SecondsSince(double moment) {
    return static_cast<float>(Use<Clock>().Time() - moment);
}

Shot Blend(const Shot& from, const Shot& to, float progress) {
    // Eases in and out: a quarter of the time gives 0.156 of the way, half gives 0.5.
    const float t = glm::smoothstep(0.0f, 1.0f, progress);
    // Heading, pitch and roll are blended apart, so that the horizon stays level in a wide turn.
    const Vec3 a = ToEuler(from.pose.rotation);
    const Vec3 b = ToEuler(to.pose.rotation);
    return {{Lerp(from.pose.position, to.pose.position, t),
             FromEuler({LerpAngle(a.x, b.x, t), LerpAngle(a.y, b.y, t), LerpAngle(a.z, b.z, t)})},
            Lerp(from.fieldOfView, to.fieldOfView, t)};
}

} // namespace

void CameraDirector::Shake(const Impulse& impulse) {
    _shakes.push_back({impulse, Use<Clock>().Time()});
}

void CameraDirector::Direct(std::span<VirtualCamera* const> candidates) {
    Camera& camera = GetNode().Require<Camera>();
    VirtualCamera* best = nullptr;
    // With `>=`, the later of two equal priorities wins, which is the newer camera.
    for (VirtualCamera* candidate : candidates)
        if (camera.Sees(candidate->GetNode()) && (!best || candidate->priority >= best->priority)) best = candidate;
    if (!best) return _shakes.clear();
    if (best != _live.Get()) GoLive(*best);

    _shot = best->CurrentShot();
    if (const float progress = BlendProgress(); progress < 1) {
        // While the outgoing camera exists its current shot is the start, so its motion goes on
        // during the blend. Once it is gone, the last shot taken from it stays in use.
        if (_outgoing) _blendFrom = _outgoing->CurrentShot();
        _shot = Blend(*_blendFrom, *_shot, progress);
    }
    GetNode().SetWorldPose(Shaken(_shot->pose));
    camera.lens.fieldOfView = _shot->fieldOfView;
}

void CameraDirector::OnActivate() {
    // Without an earlier shot `_blendFrom` stays empty, so the first camera after activation cuts
    // in at once.
    _shot.reset();
    _live = nullptr;
    Renderer::Enlist(&Renderer::_directors, *this);
}

void CameraDirector::OnDeactivate() {
    Renderer::Discharge(&Renderer::_directors, *this);
}

void CameraDirector::GoLive(VirtualCamera& next) {
    // A blend that is cut short goes on from where it had got to.
    _outgoing = BlendProgress() < 1 ? nullptr : _live;
    _blendFrom = _shot;
    _live = next;
    _liveSince = Use<Clock>().Time();
}

float CameraDirector::BlendProgress() const {
    // The camera that is blended to sets the duration; 0 or less means a cut.
    if (!_live || !_blendFrom || _live->blendSeconds <= 0) return 1;
    return SecondsSince(_liveSince) / _live->blendSeconds;
}

Pose CameraDirector::Shaken(Pose pose) {
    // Ended shakes go first, which also keeps a shake of 0 seconds from dividing by zero below.
    std::erase_if(_shakes, [](const Shaking& shake) { return SecondsSince(shake.startedAt) >= shake.impulse.seconds; });
    for (const auto& [impulse, startedAt] : _shakes) {
        const float age = SecondsSince(startedAt);
        const float left = 1 - age / impulse.seconds;
        // The fade is squared: halfway through, a quarter of the swing is left.
        const Vec3 wave = glm::sin(ShakeRates * (2 * Pi * age)) * left * left;
        const Vec3 tremor = Vec3(wave.y, wave.z, 0) * glm::length(impulse.swing) * TremorShare;
        // The swing follows the world's axes, but the tremor is turned into the camera's own
        // sideways and up.
        pose.position += impulse.swing * wave.x + pose.rotation * tremor;
        pose.rotation *= AngleAxis(tremor.x * RollPerMetre, Forward);
    }
    return pose;
}

void ImpulseSource::Emit(Vec3 position, Vec3 velocity) const {
    const auto* renderer = TryUse<Renderer>();
    if (!renderer) return;
    // Limits the length and keeps the direction: a speed of 5 at gain 0.1 asks for 0.5 and gets
    // 0.3.
    const Vec3 swing = MoveTowards(Vec3(0), velocity * gain, maxSwing);
    for (CameraDirector* director : renderer->Directors())
        if (glm::distance(director->GetNode().Position(), position) <= reach) director->Shake({swing, seconds});
}

} // namespace Platform
