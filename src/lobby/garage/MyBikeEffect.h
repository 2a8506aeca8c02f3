#pragma once

#include "foundation/Prelude.h"

/// The payloads of `GameEvent::MyBikeEffect`.
namespace Tessaro::MyBikeEffect {

inline constexpr int BreakUp = 0;
inline constexpr int Enhance = 1;

} // namespace Tessaro::MyBikeEffect

namespace Tessaro::Ui {

/// Marks the effect of a bike that is broken up.
struct BreakUpEffectComponent : Component {
    // Set by the template.
    /// The particles are on and below it.
    Ref<Node> ParticleSystem;
};

/// Marks the upgrade scene's two effects.
struct EnhanceEffectComponent : Component {
    // Set by the template.
    Ref<Node> backParticle;
    Ref<Node> mainParticle;
};

} // namespace Tessaro::Ui
