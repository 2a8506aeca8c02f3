#pragma once

/// The node layers by which cameras choose what to draw.
namespace Tessaro::CullingLayer {

/// The opening of a reward box.
inline constexpr int Gacha = 8;
/// The riding bike on the stage screen, which is drawn into a texture.
inline constexpr int CurrentBike = 20;
/// The rewarded video.
inline constexpr int Film = 21;
/// The bikes of the cards, each drawn into its own texture.
inline constexpr int Card = 24;
/// The rider on the profile screen, who is drawn into a texture.
inline constexpr int Profile = 25;

} // namespace Tessaro::CullingLayer
