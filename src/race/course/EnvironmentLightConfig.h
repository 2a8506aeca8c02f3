#pragma once

#include "foundation/Prelude.h"
#include "platform/render/Environment.h"

namespace Tessaro {

/// The light of a theme, which shifts from its first road to its last.
struct EnvironmentLightConfig {
    struct Look {
        /// The ambient light from above, from the sides and from below.
        Color skyColor;
        Color equatorColor;
        Color groundColor;
        /// Also the sky's colour at the horizon.
        Color fogColor;
        /// The sky a little above the horizon, and overhead.
        Color skyBoxTintColor;
        Color zenithColor;
        Color mainLightColor;
        /// Euler angles of the direction in which the light travels.
        Vec3 mainLightRotation{0};
        /// Toward the sun or moon as it is seen.
        Vec3 discDirection = Forward;
    };

    Look first;
    Look last;
    /// What does not change from road to road.
    Sky skybox;
    Fog fog;

    /// By the road number in the id's last two characters.
    void SetEnvironmentLight(std::string_view mapId, Environment& environment) const;
    /// 0 is the first road and 1 the last.
    void SetEnvironmentLight(float ratio, Environment& environment) const;
};

} // namespace Tessaro
