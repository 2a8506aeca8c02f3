#pragma once

#include "foundation/Prelude.h"
#include "platform/math/Curve.h"

namespace Tessaro {

class BlockController;
class PathManager;

/// Lays coins or obstacles on the blocks it is offered, in runs of one item per path unit with a gap between runs.
class SpawnItemPatterns : public Component {
public:
    // Set by the template.
    /// The gap between two runs in metres, before the frequency shortens it.
    float MinTermDistance = 30;
    float MaxTermDistance = 150;
    /// A run has from MinCount up to, but not including, MaxCount items.
    int MinCount = 3;
    int MaxCount = 10;
    /// Shapes of runs: the sideways offset in half widths, by the share of the run that is placed. At least one.
    std::vector<Curve> Patterns;
    /// By the share of the course; the gap is divided by this plus 1.
    Curve FrequencyFromDistance;
    /// A run lies whole on the block where it starts, from the far end backwards.
    bool IsOnlySingleBlock = false;
    bool IsOnlyStraight = false;
    /// A run is shifted sideways by up to this share of the half width.
    float HorizontalRandomLimit = 0;

    virtual void Init();
    /// Offers the next block in driving order, and returns how many items were placed on it.
    int CheckAndSpawnItems(BlockController& block, const Template& item, float distRatio,
                           const PathManager& pathManager, float yOffset, float maxWidth);

    /// Closes the current run.
    void ResetValues();
    const Curve& GetRandomPattern() const;
    int GetRandomCount() const;
    float GetRandomTermDistance(float curRatio) const;
    bool CheckStraight(const BlockController& block) const;

protected:
    /// What one block is offered with.
    struct Offer {
        BlockController& block;
        const Template& item;
        const PathManager& pathManager;
        float yOffset;
        float maxWidth;
    };

    /// Places as much of the current run as fits, and returns the items in the order of placing.
    virtual std::vector<Node*> SpawnItems(const Offer& offer, bool reverse);

    bool IsRunComplete() const { return _curItemCount >= _maxItemCount; }
    /// The summed length of all blocks offered so far.
    float CurLength() const { return _curLength; }

private:
    void OpenRun(float maxWidth);
    void StartGap(float distRatio);

    Curve _curItemPattern;
    /// 0 while no run is open.
    int _maxItemCount = 0;
    int _curItemCount = 0;
    /// A run may start once this is below 0.
    float _remainTerm = 0;
    float _extHorizontalPos = 0;
    float _curLength = 0;
};

} // namespace Tessaro
