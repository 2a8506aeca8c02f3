/*
 * Adds rainbow boxes to the coin runs of the base class: when a run is complete and enough
 * distance has passed since the last box, its final coin is swapped for a box.
 */
#include "race/course/SpawnGoldPatternAtChallenge.h"

namespace Tessaro {

namespace {

constexpr float FirstBoxTerm = 300;
constexpr float BoxTermGrowth = 350;
constexpr float LongestBoxTerm = 1500;

} // namespace

void SpawnGoldPatternAtChallenge::Init() {
    SpawnItemPatterns::Init();
    _spawnedRainbowBoxCount = 0;
    _lastSpawnedPosition = 0;
}

bool SpawnGoldPatternAtChallenge::CheckAndSpawnRainbowBox(Node& lastOne) {
    if (CurLength() < _lastSpawnedPosition + GetNextRainbowBoxTerm()) return false;

    Pose pose = lastOne.LocalPose();
    pose.position.y = 0;
    Instantiate(RainbowBoxPrefab, lastOne.Parent(), [&](Node& box) { box.SetLocalPose(pose); });
    lastOne.Destroy();
    ++_spawnedRainbowBoxCount;
    _lastSpawnedPosition = CurLength();
    return true;
}

float SpawnGoldPatternAtChallenge::GetNextRainbowBoxTerm() const {
    // The distances are 300, 650, 1000 and 1350 m, then 1500 m for every further box.
    return std::min(LongestBoxTerm, BoxTermGrowth * _spawnedRainbowBoxCount + FirstBoxTerm);
}

std::vector<Node*> SpawnGoldPatternAtChallenge::SpawnItems(const Offer& offer, bool reverse) {
    std::vector<Node*> coins = SpawnItemPatterns::SpawnItems(offer, reverse);
    // A box that falls due in the middle of a run waits for that run's last coin.
    if (!coins.empty() && IsRunComplete()) CheckAndSpawnRainbowBox(*coins.back());
    return coins;
}

} // namespace Tessaro
