/*
 * Fills the screen of a failed road. SetValues lets the base class set up first, starts the
 * comment's fade-in as a routine of its own, and shows one of two headlines. The mission panel
 * follows the same flag as the headline.
 */
#include "ingame/results/RoadGameFailPresenter.h"

#include "foundation/ui/Messages.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "race/RaceAccess.h"
#include "race/missions/MissionManager.h"

namespace Tessaro {

namespace {

constexpr float CommentDelaySeconds = 0.5f;

} // namespace

void RoadGameFailPresenter::SetValues() {
    BaseFinishPresenter::SetValues();
    Run(ShowCharacterComment());
    _boxStatus.Set(BoxStatus::EMPTY);

    const bool missionFailed = Play().MissionFailed;
    SetHeadline(missionFailed);
    _missionInfo->SetActive(missionFailed);
    if (missionFailed) {
        _missionText->SetText(MissionManager::Instance()->GetMissionString());
        // Comes after the new text, so that the panel is laid out for the wording it now holds.
        RebuildLayout(*_missionInfo);
    }
}

void RoadGameFailPresenter::SetHeadline(bool missionFailed) const {
    _failMsgImage->SetSprite(_spriteAtlas.GetSprite("imgFail@3x"));
    _failMsgImage->GetNode().SetActive(!missionFailed);
    _missionFailMsgImage->SetSprite(_spriteAtlas.GetSprite("imgMissionfail@3x"));
    _missionFailMsgImage->GetNode().SetActive(missionFailed);
}

Routine RoadGameFailPresenter::ShowCharacterComment() {
    const Ref<Label> comment = _failCharacterComment->GetNode().GetInTree<Label>();
    const auto setAlpha = [&](float alpha) {
        _failCharacterComment->SetAlpha(alpha);
        comment->SetAlpha(alpha);
    };
    _failCharacterComment->SetSprite(_spriteAtlas.GetSprite("imgCommentFrame@3x"));
    comment->SetText(TextOf("resultFailMsg"));
    setAlpha(0);

    co_await Seconds(CommentDelaySeconds);
    // The frame follows the label's alpha. Clamp01 caps the last step at exactly 1, which ends the
    // loop: with frame deltas of 0.3 the values are 0.3, 0.6, 0.9 and 1.
    while (comment->Alpha() < 1) {
        setAlpha(Clamp01(comment->Alpha() + Use<Clock>().Delta()));
        co_await NextFrame();
    }
}

} // namespace Tessaro
