/*
 * Alternates between runs of items and gaps while blocks are offered one by one. A _maxItemCount
 * of 0 marks a gap, which block lengths wear down until OpenRun draws a new run; a run may go on
 * over several blocks until StartGap closes it.
 */
#include "race/course/SpawnItemPatterns.h"

#include "platform/core/Random.h"
#include "race/course/BlockController.h"
#include "race/course/PathManager.h"

namespace Tessaro {

void SpawnItemPatterns::Init() {
    ResetValues();
    _curLength = 0;
}

int SpawnItemPatterns::CheckAndSpawnItems(BlockController& block, const Template& item, float distRatio,
                                          const PathManager& pathManager, float yOffset, float maxWidth) {
    _curLength += block.Length;
    // The length above is counted even without an item, but the gap does not shrink.
    if (!item) return 0;

    const Offer offer{block, item, pathManager, yOffset, maxWidth};
    if (_remainTerm < 0 && CheckStraight(block)) {
        OpenRun(maxWidth);
        if (IsOnlySingleBlock) {
            const auto placed = SpawnItems(offer, true);
            StartGap(distRatio);
            return static_cast<int>(placed.size());
        }
    }

    if (_maxItemCount == 0) {
        // A gap of 50 m and blocks of 30 m give 20, then -10, so the third block may open a run.
        // If that block is not straight enough, the value stays negative and the next one is
        // tried.
        _remainTerm -= block.Length;
        return 0;
    }
    if (IsRunComplete()) {
        StartGap(distRatio);
        return 0;
    }
    _remainTerm = 0;
    return static_cast<int>(SpawnItems(offer, false).size());
}

void SpawnItemPatterns::ResetValues() {
    _extHorizontalPos = 0;
    _curItemPattern = {};
    _maxItemCount = 0;
    _curItemCount = 0;
    _remainTerm = 0;
}

const Curve& SpawnItemPatterns::GetRandomPattern() const {
    return Use<Random>().Pick(Patterns);
}

int SpawnItemPatterns::GetRandomCount() const {
    return Use<Random>().Range(MinCount, MaxCount);
}

float SpawnItemPatterns::GetRandomTermDistance(float curRatio) const {
    const float gap = Use<Random>().Range(MinTermDistance, MaxTermDistance);
    // A drawn gap of 100 m at frequency 1 becomes 50 m. The lower bound of 1 keeps a negative
    // frequency from lengthening the gap.
    return gap / std::max(1.0f, FrequencyFromDistance.Evaluate(curRatio) + 1);
}

bool SpawnItemPatterns::CheckStraight(const BlockController& block) const {
    return !IsOnlyStraight || (block.InOutAngle == 0 && block.Length > BlockController::SignalLength);
}

std::vector<Node*> SpawnItemPatterns::SpawnItems(const Offer& offer, bool reverse) {
    const auto units = offer.pathManager.GetPathUnitsAsBlockIndex(offer.block.CurIndex);
    const int last = static_cast<int>(units.size()) - 1;
    // Unit 0 is left out because each item is turned by the unit before it. With 10 units, forward
    // placing uses 1 to 9 and reverse placing 8 to 1.
    const int count = std::min(reverse ? last - 1 : last, _maxItemCount - _curItemCount);

    std::vector<Node*> placed;
    for (int i = 1; i <= count; ++i) {
        const int unit = reverse ? last - i : i;
        const float shape = _curItemPattern.Evaluate(static_cast<float>(_curItemCount++) / _maxItemCount);
        const float offset = shape * offer.maxWidth + _extHorizontalPos;

        Vec3 position = units[unit].GetPosition(std::clamp(offset, -offer.maxWidth, offer.maxWidth));
        position.y = offer.yOffset;
        const Quat rotation = LookRotation(position - units[unit - 1].GetPosition(offset));
        placed.push_back(&offer.block.SpawnObject(offer.item, position, rotation));
    }
    return placed;
}

void SpawnItemPatterns::OpenRun(float maxWidth) {
    const float limit = HorizontalRandomLimit * maxWidth;
    _curItemCount = 0;
    _maxItemCount = GetRandomCount();
    _curItemPattern = GetRandomPattern();
    _extHorizontalPos = Use<Random>().Range(-limit, limit);
}

void SpawnItemPatterns::StartGap(float distRatio) {
    // The reset comes first, since it also sets _remainTerm to 0.
    ResetValues();
    _remainTerm = GetRandomTermDistance(distRatio);
}

} // namespace Tessaro
