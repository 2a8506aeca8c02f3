/*
 * Records what a player reports from the game: finished races, missions, achievements and
 * tutorials. Each handler checks the reported id against the figures before it touches the
 * account. Race gold is credited at once, while the rewards of missions, tutorials and rainbow
 * boxes go out as mail. The account's sets of completed ids keep a repeated report from paying
 * twice.
 */
#include "localserver/endpoints/Endpoints.h"

#include "localserver/endpoints/Views.h"

namespace LocalServer {
namespace {

constexpr int MaxStars = 3;
constexpr int MaxRainbowBoxes = 100; ///< They lie hundreds of metres apart; no run comes near this.

/// What both kinds of race share: credits the gold and returns the race time.
int SettleRace(Call call) {
    call.body.Amount("distance"); // Not kept, but a malformed one is refused.
    // The limit is the room left below the largest int, so the sum cannot overflow: with
    // 2,147,483,000 gold held, it is 647.
    call.player.Credit(call.body.Amount("gold", std::numeric_limits<int>::max() - call.player.account.gold));
    return call.body.Amount("record");
}

Json EndStage(Call call) {
    const std::string roadId = call.body.Text("roadId");
    // Checked before the race is settled, so an unknown road credits no gold.
    Require(call.player.figures.progress.roads.contains(roadId), Code::NotFound, "There is no such road.");
    const int time = SettleRace(call);
    // A record unlocks its road in the game, so a failed race leaves none.
    if (const int star = call.body.Amount("star", MaxStars); star > 0) {
        // A new record starts from this race's time, because a default best of 0 would win every
        // later minimum. Stars and time improve separately: {2, 61000} followed by 3 stars in
        // 64000 becomes {3, 61000}.
        MapRecord& record = call.player.account.records.try_emplace(roadId, MapRecord{star, time}).first->second;
        record = {std::max(record.star, star), std::min(record.best, time)};
    }
    return {{"goods", GoodsView(call.player)}};
}

Json EndChallenge(Call call) {
    Player& player = call.player;
    const std::string roadId = call.body.Text("roadId");
    Require(player.figures.progress.challenges.contains(roadId), Code::NotFound, "There is no such challenge.");
    // The race time is dropped, since a challenge is ranked by score.
    SettleRace(call);
    // A missing record is created with a best of 0, which suits a maximum. Challenges share the
    // map with roads but leave the stars at 0.
    int& best = player.account.records[roadId].best;
    best = std::max(best, call.body.Amount("score"));
    for (int left = call.body.Amount("rainbow", MaxRainbowBoxes); left > 0; --left)
        player.SendMail(player.figures.mail.rainbow, player.figures.progress.rainbowBox);
    return {{"goods", GoodsView(player)}};
}

Json CompleteMission(Call call) {
    Player& player = call.player;
    const ProgressFigures& progress = player.figures.progress;
    const auto mission = progress.missionBoxes.find(call.body.Text("missionId"));
    Require(mission != progress.missionBoxes.end(), Code::NotFound, "There is no such mission.");
    // The insertion succeeds only the first time, so a repeated report sends no second mail. The
    // lookup of the reward cannot fail, because loading the figures checks that each mission's box
    // has one.
    if (player.account.missions.insert(mission->first).second)
        player.SendMail(player.figures.mail.mission, progress.boxRewards.at(mission->second));
    return {};
}

Json CompleteAchievement(Call call) {
    const ProgressFigures& progress = call.player.figures.progress;
    const std::string id = call.body.Text("achievementId");
    Require(progress.achievements.contains(id), Code::NotFound, "There is no such achievement.");
    call.player.account.achievements.insert(id);
    // Not every achievement brings a helmet. Both inserts go into sets, so a repeated report
    // changes nothing.
    if (const auto helmet = progress.achievementHelmets.find(id); helmet != progress.achievementHelmets.end())
        call.player.account.helmets.insert(helmet->second);
    return {};
}

Json CompleteTutorial(Call call) {
    Player& player = call.player;
    const auto& tutorials = player.figures.progress.tutorials;
    const auto tutorial = tutorials.find(call.body.Text("tutorialId"));
    Require(tutorial != tutorials.end(), Code::NotFound, "There is no such tutorial.");
    const bool skipped = call.body.Flag("skip");
    // The insertion must stay on the left of the &&: a skipped tutorial is then recorded as well,
    // and playing it again later earns nothing.
    const bool rewarded = player.account.tutorials.insert(tutorial->first).second && !skipped;
    if (rewarded) player.SendMail(player.figures.mail.tutorial, tutorial->second);
    return {{"reward", rewarded}};
}

} // namespace

void AddPlayEndpoints(Endpoints& endpoints) {
    endpoints.signedIn["play/end/stage"] = EndStage;
    endpoints.signedIn["play/end/challenge"] = EndChallenge;
    endpoints.signedIn["play/complete/mission"] = CompleteMission;
    endpoints.signedIn["play/complete/achievement"] = CompleteAchievement;
    endpoints.signedIn["play/complete/tutorial"] = CompleteTutorial;
}

} // namespace LocalServer
