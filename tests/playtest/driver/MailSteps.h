// The mail box and the attendance calendar: what the server may hold for them, and the way through them by touch.
#pragma once

#include "playtest/driver/Session.h"

namespace Playtest {

/// What may be attached to a mail, for the operator's SendMail.
namespace Mails {

using Attachment = std::optional<LocalServer::Reward>;

Attachment Text();
Attachment Gold(int amount);
Attachment Cranks(int amount);
Attachment Bike(const std::string& bikeId = "1005");
Attachment Rider(const std::string& characterId = "JH");
Attachment Box(const std::string& form, const std::string& boxId);

} // namespace Mails

/// Throws away the account's mail, the welcome too.
void ClearMail(Session& game);
/// Leaves the account no free slot, from the game's next start on.
void FillGarage(Session& game);
/// Starts the game a day later, on the account's `day`th day of attendance, and goes on until the calendar shows.
void ComeBackOnDay(Session& game, int day);

/// From the main screen, until the first page is there.
void OpenMail(Session& game);
/// Taps a row that is in view, counted from the newest, until its detail shows.
void ReadMail(Session& game, int row);

} // namespace Playtest
