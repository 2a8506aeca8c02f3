/*
 * Maps distances onto a padded bar and moves the bike, the fill and the head effect along it.
 * SetCheckPoints must come first, since it measures the bar and sets the length that distances are
 * divided by; until then SetDistance does nothing.
 */
#include "ingame/hud/DistancePresenter.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiTweens.h"

#include <utility>

namespace Tessaro {

namespace {

constexpr float LeftPadding = 15;
constexpr float RightPadding = 15;
constexpr float CheckPointImageOffset = 3;
constexpr float CheckPointEffectSeconds = 5;

} // namespace

void DistancePresenter::SetCheckPoints(const std::vector<float>& checkPoints, float max) {
    // Measured once, so later changes of the node's width are not followed.
    if (!_innerWidth) _innerWidth = UiRect::Of(GetNode()).Width() - LeftPadding - RightPadding;
    _maxLength = max;

    for (const CheckPoint& old : std::exchange(checkPointObjectList, {}))
        old.marker->Destroy();
    for (const float distance : checkPoints) {
        Node& marker = Instantiate(checkPointMarker, &GetNode());
        marker.SetSiblingIndex(_bike->GetNode().SiblingIndex());
        UiRect::Of(marker).SetX(BarXOf(distance) - CheckPointImageOffset);
        // The x is kept without the image offset, as SetDistance compares it with the plain
        // position. Distances must ascend, because only the front entry is tested.
        checkPointObjectList.push_back({BarXOf(distance), marker});
    }

    SetBikePos(0);
    SetProgress(0);
    SetEffect(0);
}

void DistancePresenter::SetDistance(float distance) {
    if (!_innerWidth) return;
    const float x = std::min(BarXOf(distance), InnerMaxWidth());
    SetBikePos(x);
    SetProgress(x);
    SetEffect(x);
    // One check point at most is passed in a call; after a jump over several, the following calls
    // take the rest.
    if (!checkPointObjectList.empty() && x > checkPointObjectList.front().x) {
        Pass(*checkPointObjectList.front().marker);
        checkPointObjectList.pop_front();
    }
}

void DistancePresenter::SetBikePos(float x) {
    // The bike waits at its own width until x exceeds that.
    _bike->SetX(std::min(std::max(x, _bike->Width()), InnerMaxWidth()));
}

void DistancePresenter::SetProgress(float x) {
    // At the reset x is 0, which would give a width of -15.
    _progress->SetWidth(std::max(x - LeftPadding, 0.0f));
}

void DistancePresenter::SetEffect(float x) {
    if (!_effect) {
        _effect = UiRect::Of(Instantiate(headEffect, &GetNode())).Place(Anchor::Left, Vec2(0), Vec2(0));
        _effect->pivot = Anchor::BottomLeft;
        _effect->GetNode().SetSiblingIndex(_bike->GetNode().SiblingIndex());
    }
    _effect->GetNode().SetActive(x > 0);
    _effect->SetX(x);
}

float DistancePresenter::BarXOf(float distance) const {
    // With an inner width of 600 and a length of 3000, 1500 gives 15 + 300 = 315.
    return LeftPadding + distance / _maxLength * *_innerWidth;
}

float DistancePresenter::InnerMaxWidth() const {
    return LeftPadding + _innerWidth.value_or(0);
}

void DistancePresenter::Pass(Node& marker) {
    Node& effect = Instantiate(passingEffect, &GetNode());
    effect.SetLocalPosition(marker.LocalPosition());
    effect.DestroyAfter(CheckPointEffectSeconds);
    // The marker fades within 2.5 seconds and is destroyed at 5. SetDistance has by then dropped
    // it from the list, so new check points leave it alone.
    FadeTo(marker.Require<Graphic>(), 0, CheckPointEffectSeconds / 2);
    marker.DestroyAfter(CheckPointEffectSeconds);
}

} // namespace Tessaro
