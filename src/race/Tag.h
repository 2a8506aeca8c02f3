#pragma once

#include "platform/physics/ContactLayer.h"

/// The tags by which the race recognises what was touched. A tag sits on the node that carries the collider.
namespace Tessaro::Constants::Tag {

inline constexpr const char* Player = "Player";
inline constexpr const char* Wall = "Wall";
inline constexpr const char* Enemy = "Enemy";
inline constexpr const char* EnemyDied = "Enemy_Died";
inline constexpr const char* Building = "Building";
inline constexpr const char* Ground = "Ground";

// Triggers.
inline constexpr const char* Finish = "Finish";
inline constexpr const char* Obstacle = "Obstacle";
inline constexpr const char* Pass = "Pass";
inline constexpr const char* Distance = "Distance";
inline constexpr const char* Gold = "Gold";
inline constexpr const char* CheckPoint = "CheckPoint";
inline constexpr const char* StartCurve = "StartCurve";
inline constexpr const char* EndCurve = "EndCurve";
inline constexpr const char* Box = "Box";
inline constexpr const char* Tutorial = "Tutorial";

} // namespace Tessaro::Constants::Tag

/// Who can touch whom in a race. Pairs that mean nothing to the game are never tested, which keeps a step cheap.
namespace Tessaro::Constants::Layer {

enum Bit : Platform::ContactMask {
    PlayerBit = 1 << 1,
    RivalBit = 1 << 2,
    WallBit = 1 << 3,
    MarkerBit = 1 << 4,
    FinishBit = 1 << 5,
    BuildingBit = 1 << 6,
    ViewBit = 1 << 7,
    GroundBit = 1 << 8,
};

inline constexpr Platform::ContactLayer Player{PlayerBit, RivalBit | WallBit | MarkerBit | FinishBit};
inline constexpr Platform::ContactLayer Rival{RivalBit, PlayerBit | RivalBit | WallBit | FinishBit};
inline constexpr Platform::ContactLayer Wall{WallBit, PlayerBit | RivalBit};
/// Every trigger that is there for the player alone: pickups, obstacles, course markers, a rival's overtaking zone.
inline constexpr Platform::ContactLayer Marker{MarkerBit, PlayerBit};
inline constexpr Platform::ContactLayer Finish{FinishBit, PlayerBit | RivalBit};
inline constexpr Platform::ContactLayer Building{BuildingBit, ViewBit};
/// The volume in front of the camera that finds buildings in the way.
inline constexpr Platform::ContactLayer View{ViewBit, BuildingBit};
/// Found by rays only: bikes are held at road height.
inline constexpr Platform::ContactLayer Ground{GroundBit, 0};

} // namespace Tessaro::Constants::Layer
