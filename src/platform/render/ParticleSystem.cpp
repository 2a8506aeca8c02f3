/*
 * Emits particles on a schedule and works out where each one is from its age alone. OnLateFrame
 * drops dead particles, measures the emitter's velocity and passes the time since its last turn to
 * EmitBetween, which calls Emit for each particle that falls due. Emit draws the random values
 * once, at birth; MomentOf turns them into a position, size and colour whenever asked. Submit does
 * that for cameras unless isFlat is set, and FlatQuads for flat painting.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/render/DrawList.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Platform {
namespace {

/// Faster than this, in metres a second, an emitter has jumped and not moved.
constexpr float FastestEmitter = 150;
constexpr std::array<Vec2, 4> Corners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};

/// A particle's right and up, turned by its angle and as long as its sides.
std::pair<Vec3, Vec3> Sides(Vec3 right, Vec3 up, float angle, Vec2 size) {
    const float cosine = std::cos(Radians(angle));
    const float sine = std::sin(Radians(angle));
    // At 90 degrees the right side points along the old up, and up along the old left.
    return {(right * cosine + up * sine) * size.x, (up * cosine - right * sine) * size.y};
}

Vec2 UvOf(const Sprite& sprite, Vec2 corner) {
    return sprite ? sprite.UvAt(corner) : Vec2(0);
}

} // namespace

void ParticleSystem::Restart() {
    _particles.clear();
    _startedAt = Now() + settings.delay;
    // Empty means that this run has not emitted yet, so the next late frame has no earlier
    // position or time to measure from.
    _emittedUntil.reset();
}

// Asks for each particle's moment, because dead ones can still be in the queue.
int ParticleSystem::AliveCount() const {
    return static_cast<int>(std::ranges::count_if(_particles, [&](const Particle& each) { return !!MomentOf(each); }));
}

void ParticleSystem::OnActivate() {
    Drawable::OnActivate();
    _scatter = Scatter(Id().index * 1000 + static_cast<std::uint32_t>(Use<Clock>().Frame()));
    Restart();
}

void ParticleSystem::OnLateFrame() {
    // Stops at the first living particle, so a short-lived one behind a long-lived one stays
    // queued for a while. Whoever reads the queue must therefore skip those without a moment.
    const double now = Now();
    while (!_particles.empty() && _particles.front().bornAt + _particles.front().lifetime <= now)
        _particles.pop_front();
    // When the clock has not moved there is nothing to emit, and the velocity below would be
    // divided by zero.
    if (now < _startedAt || _emittedUntil == now) return;

    if (settings.leftBehind) {
        const Vec3 position = GetNode().Position();
        _velocity = _emittedUntil ? (position - _lastPosition) / static_cast<float>(now - *_emittedUntil) : Vec3(0);
        if (glm::length(_velocity) > FastestEmitter) _velocity = Vec3(0);
        _lastPosition = position;
    }
    // The first turn starts just below 0, so that what is due at moment 0 is included.
    if (emitting) EmitBetween(_emittedUntil ? *_emittedUntil - _startedAt : -Clock::Tolerance, now - _startedAt);
    // Moves on even while `emitting` is off, so that switching it on again does not make up for
    // the pause.
    _emittedUntil = now;
}

/// Emits what falls due after `from` and up to `to`, both counted from the start.
void ParticleSystem::EmitBetween(double from, double to) {
    // After a long stall, most of what fell due is dead already.
    from = std::max(from, to - settings.lifetime.max);
    // A run stops just short of its duration: with a duration of 1 and no loop, the burst at 0
    // fires and the one at 1 does not.
    const double end = settings.loop ? to : std::min(to, settings.duration - Clock::Tolerance);
    const auto every = [&](double period, int count) {
        // Starts at the first multiple of the period after `from`, so that consecutive turns
        // neither skip nor repeat one. With a period of 0.1, a turn from 0.25 to 0.45 emits at 0.3
        // and 0.4.
        for (double index = std::floor(from / period) + 1; index * period <= end; ++index)
            for (int i = 0; i < count; ++i)
                Emit(_startedAt + index * period);
    };
    if (settings.burst > 0) every(settings.duration, settings.burst);
    if (settings.rate > 0) every(1 / settings.rate, 1);
}

void ParticleSystem::Emit(double moment) {
    // Turns Forward onto the emitter's direction, which lays the ring of `out` in the plane across
    // it.
    const Quat axes = RotationBetween(Forward, settings.direction);
    const float around = _scatter.In({0, 2 * Pi});
    const Vec3 out = axes * Vec3(std::cos(around), std::sin(around), 0);
    // This is the cosine of the angle to the direction, and the sideways share below keeps the
    // heading at length 1: 0.6 along goes with 0.8 out. A spread of 0 leaves exactly the
    // direction.
    const float along = _scatter.In({std::cos(Radians(settings.spread)), 1});
    const Vec3 heading = axes * Forward * along + out * std::sqrt(std::max(0.0f, 1 - along * along));

    Particle particle{.bornAt = moment, .lifetime = _scatter.In(settings.lifetime)};
    particle.position = out * _scatter.In(settings.radius);
    for (int axis = 0; axis < 3; ++axis)
        particle.position[axis] += _scatter.In({-settings.box[axis], settings.box[axis]});
    particle.velocity = heading * _scatter.In(settings.speed);
    particle.velocity += out * _scatter.In(settings.outward);
    particle.size = Vec2(_scatter.In(settings.width));
    if (settings.height) particle.size.y = _scatter.In(*settings.height);
    particle.angle = _scatter.In(settings.angle);
    particle.spin = _scatter.In(settings.spin);
    // There must be at least one colour, or `at` throws.
    particle.color = settings.colors.at(static_cast<std::size_t>(_scatter.Unit() * settings.colors.size()));

    if (settings.leftBehind && !isFlat) {
        // Born where the emitter was at that moment, so that a fast one leaves an even line and not clumps.
        const Mat4 matrix = EmitterMatrix();
        const auto age = static_cast<float>(Now() - moment);
        // The matrix is the one of now, so the particle is moved back along the emitter's path: at
        // 10 metres a second, one born 0.1 seconds ago starts 1 metre behind. From here on its
        // position and velocity are in world space.
        particle.position = Vec3(matrix * Vec4(particle.position, 1)) - _velocity * age;
        particle.velocity = Vec3(matrix * Vec4(particle.velocity, 0)) + _velocity * *settings.leftBehind;
    }
    _particles.push_back(particle);
}

// Computed afresh from the age and not step by step, so the frame rate has no influence. Gravity,
// drag, growth and fades are read from the settings each time, so changing them also moves or
// recolours particles already in flight.
std::optional<ParticleSystem::Moment> ParticleSystem::MomentOf(const Particle& particle) const {
    const auto age = static_cast<float>(Now() - particle.bornAt);
    if (age >= particle.lifetime) return std::nullopt;

    const float life = age / particle.lifetime;
    // With drag, the starting velocity and gravity each act for less than the whole age.
    const float drag = settings.drag;
    // The share of the starting speed that is left. With a drag of 2 and an age of 1, kept is
    // about 0.14, coasted 0.43 and fallen 0.28; without drag they are 1, 1 and 0.5. Zero drag
    // needs its own case, as it would divide by zero.
    const float kept = std::exp(-drag * age);
    const float coasted = drag > 0 ? (1 - kept) / drag : age;
    const float fallen = drag > 0 ? (age - coasted) / drag : age * age / 2;

    Color color = settings.endColor ? Lerp(particle.color, *settings.endColor, life) : particle.color;
    // A fade of 0 never passes its test, so it is never divided by. With a fadeOut of 0.4, a
    // particle at 0.8 of its life has half its alpha.
    if (life < settings.fadeIn) color.a *= life / settings.fadeIn;
    if (1 - life < settings.fadeOut) color.a *= (1 - life) / settings.fadeOut;
    return Moment{.position = particle.position + particle.velocity * coasted + settings.gravity * fallen,
                  .velocity = particle.velocity * kept + settings.gravity * coasted,
                  .size = particle.size * settings.growth.Evaluate(life),
                  .angle = particle.angle + particle.spin * age,
                  .color = color};
}

Mat4 ParticleSystem::EmitterMatrix() const {
    const Node& node = GetNode();
    // Otherwise the scale of the parents is left out and only the node's own counts.
    if (scalesWithTree) return node.WorldMatrix();
    return glm::scale(glm::translate(Mat4(1), node.Position()) * glm::mat4_cast(node.Rotation()), node.LocalScale());
}

void ParticleSystem::Submit(DrawList& list) {
    if (isFlat || _particles.empty()) return;
    const Mat4 emitter = EmitterMatrix();
    // Emit has already put particles that are left behind into the world; the others still move
    // with the node.
    const Mat4 toWorld = settings.leftBehind ? Mat4(1) : emitter;
    // Sizes take one scale for both sides, that of the emitter's vertical axis, even for particles
    // left behind.
    const float scale = glm::length(Vec3(emitter[1]));
    const Pose& eye = list.GetView().pose;
    const Quat plane = settings.facing == ParticleFacing::Plane
                           ? GetNode().Rotation() * RotationBetween(Forward, settings.direction)
                           : eye.rotation;

    list.BeginEffect({.texture = settings.sprite.texture, .additive = settings.additive, .onTop = settings.onTop},
                     emitter[3]);
    for (const Particle& particle : _particles) {
        const std::optional<Moment> moment = MomentOf(particle);
        if (!moment) continue;
        const Vec3 center = toWorld * Vec4(moment->position, 1);
        const Vec2 size = moment->size * scale;
        // The box reaches the longer side each way from the centre, more than half the quad's
        // diagonal, so it holds the quad at any angle.
        if (!list.Sees({center - std::max(size.x, size.y), center + std::max(size.x, size.y)})) continue;

        Color color = moment->color;
        if (const float clearance = settings.cameraClearance; clearance > 0)
            color.a *= InverseLerp(clearance / 2, clearance, glm::distance(center, eye.position));
        if (color.a <= 0) continue;

        Vec3 right = plane * Right;
        Vec3 up = plane * Up;
        if (settings.facing == ParticleFacing::Flight) {
            up = Normalized(Vec3(toWorld * Vec4(moment->velocity, 0)));
            // Square to both the flight and the line of sight, so the quad turns about its flight
            // to face the camera.
            right = Normalized(glm::cross(up, center - eye.position));
        }
        const auto [across, along] = Sides(right, up, moment->angle, size);
        DrawList::Quad quad;
        for (std::size_t i = 0; i < quad.size(); ++i)
            quad[i] = {center + across * (Corners[i].x - 0.5f) + along * (Corners[i].y - 0.5f),
                       UvOf(settings.sprite, Corners[i]), color};
        list.AddQuad(quad);
    }
}

// Positions stay in the emitter's own space, with no node matrix applied, so the caller has to
// place them. The corners go around each quad, as Painter::Quad expects.
std::vector<std::array<PaintVertex, 4>> ParticleSystem::FlatQuads() const {
    std::vector<std::array<PaintVertex, 4>> quads;
    for (const Particle& particle : _particles) {
        const std::optional<Moment> moment = MomentOf(particle);
        if (!moment) continue;
        const bool followsFlight = settings.facing == ParticleFacing::Flight;
        // Depth is dropped, so that the sprite turns only within the flat plane.
        const Vec3 up = followsFlight ? Normalized(moment->velocity * Vec3(1, 1, 0)) : Up;
        const auto [across, along] = Sides(glm::cross(up, Forward), up, moment->angle, moment->size);
        std::array<PaintVertex, 4>& quad = quads.emplace_back();
        for (std::size_t i = 0; i < quad.size(); ++i)
            quad[i] = {moment->position + across * (Corners[i].x - 0.5f) + along * (Corners[i].y - 0.5f),
                       UvOf(settings.sprite, Corners[i]), moment->color};
    }
    return quads;
}

void PlayParticles(Node& root) {
    for (ParticleSystem* system : root.GetAllInTree<ParticleSystem>(Include::Inactive)) {
        // Undoes an earlier StopParticles; Restart alone leaves the flag as it was.
        system->emitting = true;
        system->Restart();
    }
}

// Particles already in flight live out their time, since only new ones are held back.
void StopParticles(Node& root) {
    for (ParticleSystem* system : root.GetAllInTree<ParticleSystem>(Include::Inactive))
        system->emitting = false;
}

} // namespace Platform
