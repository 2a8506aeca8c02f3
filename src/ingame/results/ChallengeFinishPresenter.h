#pragma once

#include "ingame/results/BaseFinishPresenter.h"
#include "platform/core/Routine.h"

namespace Tessaro {

/// The screen after every challenge run. It sends the result, keeps the best score and reports to the leaderboard at
/// once, so that quitting cannot lose them. Then it counts the score up stage by stage, and offers the box.
class ChallengeFinishPresenter : public BaseFinishPresenter {
public:
    /// One line of the tally.
    struct Stage {
        Ref<Label> titleText;
        Ref<Label> text;
        /// Shown when the count reaches this stage; its child "mask" is hidden again when the count moves on.
        Ref<Node> effect;
    };

    // Set by the template.
    Stage _distance;
    Stage _time;
    Stage _driftTime;
    Stage _boosterTime;
    Stage _perfect;
    Stage _awesome;
    Stage _nice;
    Stage _knockDown;
    Ref<Node> _scoreEffect;
    Ref<Image> _rainbowBoxImage;
    Ref<Label> _rainbowBoxCountText;
    Ref<Node> _rainbowBoxEffect;
    /// Its root carries a DefaultPopupController.
    Template _rainbowBoxPopupPrefab;

    /// -1 for a score that earns no box.
    static int BoxLevelOf(int score);
    /// Making the id of a theme's first box uses that first box up.
    std::string MakeBoxId(int level) override;
    void OnClickRainbowBox();

private:
    void SetValues() override;
    void SetBox(int score) override { BaseFinishPresenter::SetBox(BoxLevelOf(score)); }

    void SetRainbowBoxes(int count) const;
    Routine StartScoreCount();
    Routine CountUp(Stage stage, int points);
    void SendServer(int score);

    int _score = 0;
};

} // namespace Tessaro
