// The parts that the three result screens have in common, and the screens themselves.
#pragma once

#include "art/ui/Kit.h"

namespace Tessaro {
class BaseFinishPresenter;
}

namespace Tessaro::Scenes {

/// Builds a whole screen on `root`: the race dimmed, the header, `body` from the top down, and the ways out, which end
/// with `mainAction`. Without one, retry is the main action.
void BuildResultPage(Node& root, BaseFinishPresenter& screen, Art::Kit::View title, Art::Kit::Views body,
                     std::optional<Art::Kit::View> mainAction = {});
/// The rider's face, the theme and the road. A challenge course has no name of its own.
Art::Kit::View ResultTitle(BaseFinishPresenter& screen, bool withFace, bool withRoad);
Art::Kit::View RiderFace(BaseFinishPresenter& screen, float size);
/// A band from edge to edge that sweeps in.
Art::Kit::View Headline(Art::Kit::View ribbon, float height);
/// The room for the reward box, which is empty until the screen shows one.
Art::Kit::View RewardBox(BaseFinishPresenter& screen, float size);

void BuildRoadSuccess(Node& root);
void BuildRoadFailure(Node& root);
void BuildChallengeResult(Node& root);

} // namespace Tessaro::Scenes
