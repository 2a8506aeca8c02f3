/*
 * Builds mail attachments, prepares the account through the server's operator and works the mail
 * box by touch. Changes to the account are made before the start that is to show them; the touch
 * steps then wait for the popup, its contents and its motion in turn.
 */
#include "playtest/driver/MailSteps.h"

#include "platform/ui/RecyclingList.h"
#include "platform/ui/UiInspector.h"
#include "race/RaceAccess.h"

namespace Playtest {

using LocalServer::Account;
using LocalServer::Reward;

namespace Mails {

Attachment Text() {
    return std::nullopt;
}

Attachment Gold(int amount) {
    return Reward{.rewardForm = "GOLD", .gold = amount};
}

Attachment Cranks(int amount) {
    return Reward{.rewardForm = "CRANK", .crank = amount};
}

Attachment Bike(const std::string& bikeId) {
    return Reward{.rewardForm = "BIKE", .bikeId = bikeId};
}

Attachment Rider(const std::string& characterId) {
    return Reward{.rewardForm = "CHARACTER", .characterId = characterId};
}

Attachment Box(const std::string& form, const std::string& boxId) {
    return Reward{.rewardForm = form, .boxType = "EVENT", .boxId = boxId};
}

} // namespace Mails

void ClearMail(Session& game) {
    game.Server().Edit(Session::Nickname, [](Account& account) { account.mail.clear(); });
}

void FillGarage(Session& game) {
    const Account account = game.Server().Read(Session::Nickname);
    // The account is a copy, so the loop counts for itself: 3 bikes in 10 slots add 7 more of the
    // first kind, and a full garage adds none. The account must own a bike to copy.
    for (auto owned = std::ssize(account.bikes); owned < account.slots; ++owned)
        game.Server().GiveBike(Session::Nickname, account.bikes.front().bikeId);
}

void ComeBackOnDay(Session& game, int day) {
    // One day short, so that the coming visit makes it `day`: for day 7 the account holds 6.
    game.Server().Edit(Session::Nickname, [day](Account& account) { account.daysAttended = day - 1; });
    game.Restart(24);
    game.Tap("Start");
    game.UntilVisible("AttendancePopup");
    game.Frame();
}

void OpenMail(Session& game) {
    constexpr double SpringSeconds = 0.4;
    game.Tap("MailButton");
    game.UntilVisible("MailPopup");
    // The popup shows before its mail has loaded, and rows can be read only afterwards.
    game.Until("the mail to arrive", [] { return !Tessaro::Hub().IsLoading; });
    game.Wait(SpringSeconds);
}

void ReadMail(Session& game, int row) {
    constexpr double ReadingSeconds = 0.4;
    // The list yields no cell for a row out of view; nothing here scrolls to it.
    Node* cell = FindVisible("Mails").value().node->Require<RecyclingList>().VisibleCell(row);
    if (!cell) throw std::invalid_argument("That row of the mail box is not in view");
    // A tap on a point does not wait for rest as a tap on a name does, so the list must already be
    // still.
    game.Tap(UiRect::Of(*cell).ScreenBounds().Center());
    game.UntilVisible("MailDetail");
    game.Wait(ReadingSeconds);
}

} // namespace Playtest
