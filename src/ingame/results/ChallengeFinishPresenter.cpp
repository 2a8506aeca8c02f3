/*
 * Shows the tally of a challenge race and counts its score up line by line. SetValues fills in the
 * texts, starts the count as a coroutine and sends the finished total straight away, so the
 * records do not wait for the animation. The count and the sent total both come from Points, built
 * from the same play model, and so agree. _score is the running figure that the stages hand on to
 * one another. The box comes after the last stage; until then the status is DECIDE and holds back
 * the ways out.
 */
#include "ingame/results/ChallengeFinishPresenter.h"

#include "foundation/MapConstants.h"
#include "foundation/prefs/TessaroPref.h"
#include "foundation/ui/DefaultPopupController.h"
#include "foundation/ui/Messages.h"
#include "platform/core/Format.h"
#include "platform/services/GamesService.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "race/RaceAccess.h"
#include "race/flow/RaceBooks.h"
#include "server/TessaroNetworkManager.h"
#include "server/api/PlayApi.h"

namespace Tessaro {

namespace {

/// The pause after each stage of the count.
constexpr float ScoreShowSeconds = 0.7f;
/// Points counted in one frame.
constexpr int CountStep = 2;
constexpr Color White{1, 1, 1, 1};

constexpr float PointsPerBoosterSecond = 0.5f;
constexpr int PerfectPoints = 10;
constexpr int AwesomePoints = 5;
constexpr int NicePoints = 2;
constexpr int KnockDownPoints = 10;

/// The least scores that earn a bronze, a silver and a gold box.
constexpr std::array BoxScores{1000, 2001, 3001};

/// By theme.
constexpr std::array LeaderboardKeys{"leaderboard_hummingbird_challenge", "leaderboard_zephyrus_challenge",
                                     "leaderboard_ghost_challenge"};

std::string TimeText(std::int64_t milliseconds) {
    // Minutes, seconds and hundredths: 83450 ms gives 1, 23 and 45, shown as "01:23:45".
    // Hundredths are cut, not rounded, and the minutes start again at 00 after an hour.
    return Format("{0:D2}:{1:D2}:{2:D2}", milliseconds / 60'000 % 60, milliseconds / 1000 % 60,
                  milliseconds % 1000 / 10);
}

std::string SecondsText(float seconds) {
    // Rounded to whole milliseconds because a float may lie just below its decimal value: 0.29
    // would be cut to 289 ms and shown as 28 hundredths instead of 29.
    return TimeText(std::llround(seconds * 1000.0));
}

/// What each line of the tally adds to the score.
struct Points {
    // Distance is rounded up, while drift and booster time lose their fractions. A distance of
    // 812.3, 9.8 s of drift, 7 s of booster and 2 perfects give 813 + 9 + 3 + 20 = 845.
    explicit Points(const PlayModel& play)
        : distance(static_cast<int>(std::ceil(play.Distance.Value()))), drift(static_cast<int>(play.DriftTime)),
          booster(static_cast<int>(play.BoosterTime * PointsPerBoosterSecond)),
          perfect(PerfectPoints * play.PerfectCount), awesome(AwesomePoints * play.AwesomeCount),
          nice(NicePoints * play.NiceCount), knockDown(KnockDownPoints * play.KnockDownCount) {}

    int Total() const { return distance + drift + booster + perfect + awesome + nice + knockDown; }

    int distance, drift, booster, perfect, awesome, nice, knockDown;
};

void HideMask(const ChallengeFinishPresenter::Stage& stage) {
    // Each stage's effect needs a child called "mask".
    stage.effect->Find("mask")->SetActive(false);
}

void KeepBestScore(int score) {
    MapModel& map = RaceBooks::CurrentMap();
    // An equal score is not written again.
    if (map.Record.Value() >= score) return;
    map.Record.Set(score);
    Hub().MapDataDao->InsertOrUpdate(map).Run();
}

void ReportToLeaderboard(const std::string& themeId, int score) {
    // The keys must stand in the order of MapConstants::IndexOf. A key without an identifier on
    // this platform is passed over.
    const char* key = LeaderboardKeys[MapConstants::IndexOf(MapConstants::ThemeOfId(themeId))];
    if (const auto leaderboard = GamesService::IdentifierOf(key)) {
        auto& service = Use<GamesService>();
        service.ReportScore(service, *leaderboard, score, GamesService::ScoreOrder::HighestFirst);
    }
}

} // namespace

int ChallengeFinishPresenter::BoxLevelOf(int score) {
    // Counts the thresholds reached: 999 gives -1 for no box, 1000 gives 1, 2500 gives 2 and 3001
    // gives 3. Level 0 does not occur here.
    const auto level = std::ranges::count_if(BoxScores, [score](int least) { return score >= least; });
    return level > 0 ? static_cast<int>(level) : -1;
}

std::string ChallengeFinishPresenter::MakeBoxId(int level) {
    // Returning early leaves the first-clear mark of the theme untouched when there is no box.
    if (level <= 0) return "";
    const bool isFirst = TessaroPref::GetAndSetFirstClearChallenge(Hub().CurrentStageModel.ThemeId.Value());
    // With theme digit 2 and level 3 the id is "I0023", or "I0020" on the first clear.
    return Format("I00{0}{1}", ThemeDigit(), isFirst ? 0 : level);
}

void ChallengeFinishPresenter::OnClickRainbowBox() {
    auto& popup = Instantiate(_rainbowBoxPopupPrefab, &GetNode()).Require<DefaultPopupController>();
    popup.SetMessage(Format(TextOf("RainbowRewardTitle"), Play().CollectedBox.Value()));
    popup.SetButtonText(TextOf("ok"));
}

void ChallengeFinishPresenter::SetValues() {
    BaseFinishPresenter::SetValues();
    const PlayModel& play = Play();
    _distance.text->SetText(Format("{0:N0}", play.Distance.Value()));
    _time.text->SetText(TimeText(play.ElapsedTime.Value()));
    _driftTime.text->SetText(SecondsText(play.DriftTime));
    _boosterTime.text->SetText(SecondsText(play.BoosterTime));
    _perfect.text->SetText(std::to_string(play.PerfectCount));
    _awesome.text->SetText(std::to_string(play.AwesomeCount));
    _nice.text->SetText(std::to_string(play.NiceCount));
    _knockDown.text->SetText(std::to_string(play.KnockDownCount));
    SetRainbowBoxes(play.CollectedBox.Value());
    Run(StartScoreCount());
    SendServer(Points(play).Total());
}

void ChallengeFinishPresenter::SetRainbowBoxes(int count) const {
    _rainbowBoxImage->SetSprite(_spriteAtlas.GetSprite("imgRainbowbox@3x"));
    // Without a box the picture keeps the colour that the template gave it, and the count and
    // effect are left as they were.
    if (count <= 0) return;
    _rainbowBoxImage->SetColor(White);
    _rainbowBoxCountText->SetText(Format("x{0}", count));
    _rainbowBoxEffect->SetActive(true);
}

Routine ChallengeFinishPresenter::StartScoreCount() {
    const Points points(Play());
    // The distance is the bulk of the score, and is not counted.
    _score = points.distance;
    // Zero points make the loop in CountUp end at once, so the distance appears as a finished
    // figure.
    co_await CountUp(_distance, 0);

    // The time earns no points, so it gets the effect and the pause without a count.
    _time.effect->SetActive(true);
    co_await Seconds(ScoreShowSeconds);
    HideMask(_time);

    co_await CountUp(_driftTime, points.drift);
    co_await CountUp(_boosterTime, points.booster);
    co_await CountUp(_perfect, points.perfect);
    co_await CountUp(_awesome, points.awesome);
    co_await CountUp(_nice, points.nice);
    co_await CountUp(_knockDown, points.knockDown);

    _scoreEffect->SetActive(true);
    SetBox(_score);
}

// The stage is taken by value, so the coroutine holds its own copy across the waits.
Routine ChallengeFinishPresenter::CountUp(Stage stage, int points) {
    stage.effect->SetActive(true);
    const Color defaultColor = SetTextColor(*stage.titleText, White);
    SetTextColor(*stage.text, White);

    const int target = _score + points;
    for (; _score < target; _score += CountStep) {
        SetScore(_score);
        co_await NextFrame();
    }
    // Steps of 2 overshoot an odd amount: 5 points on 100 show 100, 102 and 104, and the loop
    // leaves 106, which is set back to 105 here.
    _score = target;
    SetScore(_score);
    co_await Seconds(ScoreShowSeconds);

    SetTextColor(*stage.titleText, defaultColor);
    HideMask(stage);
}

void ChallengeFinishPresenter::SendServer(int score) {
    const CurrentStageModel& stage = Hub().CurrentStageModel;
    const PlayModel& play = Play();
    // Takes the score as a parameter because _score is still being counted. The distance is sent
    // cut to a whole number, so 812.3 goes out as 812 though it adds 813 to the score.
    TessaroNetworkManager::Instance()->PlayApi().EndChallenge(
        stage.MapId.Value(), play.CollectedGold.Value(), static_cast<int>(play.Distance.Value()),
        play.ElapsedTime.Value(), score, play.CollectedBox.Value());
    KeepBestScore(score);
    ReportToLeaderboard(stage.ThemeId.Value(), score);
}

} // namespace Tessaro
