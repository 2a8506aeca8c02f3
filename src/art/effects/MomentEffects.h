// What answers a single happening in a race. Each plays once from its activation.
#pragma once

namespace Platform {
class Node;
}

namespace Tessaro::Art {

/// For these two, +z is the contact's normal.
void BuildWallHit(Platform::Node& root);
void BuildObstacleHit(Platform::Node& root);
void BuildRivalHit(Platform::Node& root);
/// On the ground under the bike. It smoulders for as long as it is active.
void BuildWreck(Platform::Node& root);

void BuildGoldSparkle(Platform::Node& root);
/// At the rider's head.
void BuildHeal(Platform::Node& root);
/// Its first child is turned toward the rival.
void BuildOvertake(Platform::Node& root);
/// "+2", "+5" or "+10". Carries an InGameScoreBillboardController.
void BuildFloatingScore(Platform::Node& root, int score);

} // namespace Tessaro::Art
