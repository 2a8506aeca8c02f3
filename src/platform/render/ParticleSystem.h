#pragma once

#include "platform/render/Drawable.h"
#include "platform/render/Painter.h"
#include "platform/render/ParticleSettings.h"

#include <deque>

namespace Platform {

/// Emits from each activation of its node on. A particle's whole flight is worked out from its birth whenever it is
/// drawn, so frames that nobody sees cost almost nothing.
class ParticleSystem : public Drawable {
public:
    explicit ParticleSystem(ParticleSettings settings = {}) : settings(std::move(settings)) {}

    /// Changes to birth values apply to the particles born from then on.
    ParticleSettings settings;
    /// While it is off none are born, and those alive run out.
    bool emitting = true;
    /// Takes the scale of the node's ancestors too, and not only the node's own.
    bool scalesWithTree = false;
    /// Hidden from cameras, because a canvas draws it.
    bool isFlat = false;

    /// Starts again with no particles.
    void Restart();
    int AliveCount() const;

    void Submit(DrawList& list) override;
    /// The particles as a canvas draws them: by their x and y, in the node's space.
    std::vector<std::array<PaintVertex, 4>> FlatQuads() const;

private:
    struct Particle {
        double bornAt;
        float lifetime;
        Vec3 position;
        Vec3 velocity;
        Vec2 size;
        float angle;
        float spin;
        Color color;
    };

    /// A particle at one moment.
    struct Moment {
        Vec3 position;
        Vec3 velocity;
        Vec2 size;
        float angle;
        Color color;
    };

    void OnActivate() override;
    void OnLateFrame() override;
    void EmitBetween(double from, double to);
    void Emit(double moment);
    std::optional<Moment> MomentOf(const Particle& particle) const;
    Mat4 EmitterMatrix() const;
    double Now() const { return Use<Clock>().Now(settings.timeBase); }

    std::deque<Particle> _particles;
    Scatter _scatter;
    double _startedAt = 0;
    std::optional<double> _emittedUntil;
    Vec3 _lastPosition{0};
    Vec3 _velocity{0};
};

/// Starts every particle system in and below `root` afresh.
void PlayParticles(Node& root);
/// Ends their emission; the particles that are alive run out.
void StopParticles(Node& root);

} // namespace Platform
