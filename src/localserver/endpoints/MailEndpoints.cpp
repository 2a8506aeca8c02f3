/*
 * Handles the requests on a player's mailbox: listing it in pages, marking, deleting and
 * collecting. The handlers that act on one mail resolve its id to a serial and then to a place in
 * the box, and refuse an id that fails either step. Listing depends on the box being kept oldest
 * first, and it changes state too: it clears the new mail flag and drops rider mail once shown.
 */
#include "localserver/endpoints/Endpoints.h"

#include "localserver/endpoints/Views.h"

#include <charconv>

namespace LocalServer {
namespace {

/// The number within one of this player's mail ids, whether or not that mail is still there.
int SerialOf(const Player& player, const std::string& mailId) {
    int serial = 0;
    // Without a dash rfind gives npos, and adding 1 wraps to 0, so the whole text is parsed. A
    // failed parse leaves 0, and trailing text is ignored, so "7x" gives 7; rebuilding the id and
    // comparing it catches both.
    std::from_chars(mailId.data() + (mailId.rfind('-') + 1), mailId.data() + mailId.size(), serial);
    Require(player.IdOf(serial) == mailId, Code::NotFound, "There is no such mail.");
    return serial;
}

std::vector<Mail>::iterator RequestedMail(Call call) {
    std::vector<Mail>& box = call.player.account.mail;
    const auto found = std::ranges::find(box, SerialOf(call.player, call.body.Text("mailId")), &Mail::serial);
    Require(found != box.end(), Code::NotFound, "That mail has expired or was already collected.");
    return found;
}

Json MailView(const Player& player, const Mail& mail) {
    Json view{{"createTime", mail.createTime},
              {"mailId", player.IdOf(mail.serial)},
              {"sender", player.Say(player.figures.mail.sender)},
              {"title", player.Say(mail.letter.title)},
              {"message", player.Say(mail.letter.message)},
              {"mailType", mail.reward ? "REWARD" : "TEXT"},
              {"read", mail.read},
              {"infinity", mail.infinity}};
    if (mail.reward) view["contents"] = Platform::WriteJson(*mail.reward);
    return view;
}

bool BringsRider(const Mail& mail) {
    return mail.reward && mail.reward->rewardForm == Form::Character;
}

/// Newest first.
Json List(Call call) {
    Player& player = call.player;
    const std::string lastMailId = call.body.Text("lastMailId");
    // An exclusive upper bound. The last mail shown need not exist any more, so paging goes on
    // after it was deleted.
    const int before = lastMailId.empty() ? std::numeric_limits<int>::max() : SerialOf(player, lastMailId);
    player.account.newMail = false;

    Json page = Json::array();
    bool hasMore = false;
    for (Mail& mail : player.account.mail | std::views::reverse) {
        if (mail.serial >= before) continue;
        // Decided before adding: with a page size of 2 and serials 5, 4 and 3, the third mail
        // finds the page full, sets the flag and is left for the next request.
        hasMore = std::ssize(page) == player.figures.mail.pageSize;
        if (hasMore) break;
        page.push_back(MailView(player, mail));
        // Set after the view is built, so the reply shows the earlier state. The erasure waits
        // until after the loop, whose iterators it would invalidate.
        if (BringsRider(mail)) mail.read = true;
    }
    // The game never says that it has collected a rider, and the account has the rider already: such mail shows once.
    std::erase_if(player.account.mail, [](const Mail& mail) { return BringsRider(mail) && mail.read; });
    return {{"hasMore", hasMore}, {"list", page}};
}

Json Collect(Call call) {
    Player& player = call.player;
    const auto mail = RequestedMail(call);
    Require(mail->reward.has_value(), Code::NotAllowed, "That mail holds nothing to collect.");
    // A copy, because erasing the mail destroys the original. Both refusals come before the
    // erasure, so a refused mail stays in the box.
    const Reward reward = *mail->reward;
    Require(reward.rewardForm != Form::Bike || player.HasFreeSlot(), Code::NotAllowed, "The garage is full.");
    player.account.mail.erase(mail);
    // A mailed rider joined the account when the mail was sent.
    if (reward.rewardForm == Form::Character)
        return WinningsView(player, {.kind = Winnings::Kind::Rider, .id = reward.characterId});
    return WinningsView(player, player.Grant(reward));
}

Json Read(Call call) {
    // The reward stays in the mail, but a rider mail marked here is dropped by the next listing.
    RequestedMail(call)->read = true;
    return {};
}

Json Delete(Call call) {
    call.player.account.mail.erase(RequestedMail(call));
    return {};
}

} // namespace

void AddMailEndpoints(Endpoints& endpoints) {
    endpoints.signedIn["mailbox/list"] = List;
    endpoints.signedIn["mailbox/read"] = Read;
    endpoints.signedIn["mailbox/delete"] = Delete;
    endpoints.signedIn["item/mailbox/open"] = Collect;
}

} // namespace LocalServer
