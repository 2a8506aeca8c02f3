#pragma once

#include "ingame/results/BaseFinishPresenter.h"
#include "platform/core/Routine.h"

namespace Tessaro {

/// The screen of a road that was not cleared. It names the mission when that is what failed, and has no box.
class RoadGameFailPresenter : public BaseFinishPresenter {
public:
    // Set by the template.
    Ref<Node> _missionInfo;
    Ref<Label> _missionText;
    Ref<Image> _failMsgImage;
    Ref<Image> _missionFailMsgImage;
    /// A speech frame; the first label in it carries the comment.
    Ref<Image> _failCharacterComment;

    std::string MakeBoxId(int) override { return ""; }

private:
    void SetValues() override;
    void SetHeadline(bool missionFailed) const;
    Routine ShowCharacterComment();
};

} // namespace Tessaro
