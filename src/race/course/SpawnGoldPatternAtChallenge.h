#pragma once

#include "race/course/SpawnItemPatterns.h"

namespace Tessaro {

/// The coins of a challenge course: at growing distances, the last coin of a run is a rainbow box.
class SpawnGoldPatternAtChallenge : public SpawnItemPatterns {
public:
    // Set by the template.
    Template RainbowBoxPrefab;

    void Init() override;
    /// Replaces the coin with a box when one is due.
    bool CheckAndSpawnRainbowBox(Node& lastOne);
    /// Metres from the last box to the next.
    float GetNextRainbowBoxTerm() const;

protected:
    /// The list keeps a replaced coin, which counts as placed.
    std::vector<Node*> SpawnItems(const Offer& offer, bool reverse) override;

private:
    int _spawnedRainbowBoxCount = 0;
    float _lastSpawnedPosition = 0;
};

} // namespace Tessaro
