#pragma once

#include "foundation/Payload.h"

#include <vector>

namespace Tessaro {

enum class TutorialGuideStep { Intro, Selection, Riding, RidingFinish, Ignore, Guide, Resume, SuccessMission };

/// The tutorial in charge, as the bike, the race manager and the tutorial's own views report to it. Hold one as
/// `Ref<ITutorialInterface>(controller, controller)`.
class ITutorialInterface {
public:
    virtual ~ITutorialInterface() = default;

    /// `values` is empty for every step but Selection, where it holds the chosen steering type.
    virtual void OnDone(TutorialGuideStep step, const std::vector<Payload>& values) = 0;
};

} // namespace Tessaro
