#pragma once

#include "localserver/rules/Account.h"
#include "localserver/rules/Dice.h"
#include "localserver/rules/Figures.h"

namespace LocalServer {

/// What a player was given, in the game's terms.
struct Winnings {
    enum class Kind { Gold, Crank, Bike, MailedBike, Rider };

    Kind kind = Kind::Gold;
    int amount = 0;
    std::string id; ///< The owned bike's id, the mailed bike's catalogue id, or the rider's id.
};

/// One account at one moment, with the rules for what it may be given and charged. It lives for one transaction. A
/// rule that does not hold throws a `Refusal`.
class Player {
public:
    Player(Account& account, const Figures& figures, Dice& dice, Millis now)
        : account(account), figures(figures), dice(dice), now(now) {}

    /// Gives a new account what everybody starts with.
    void Equip();

    void Pay(int gold, int crank = 0);
    /// A balance stops at the largest number that the game can hold.
    void Credit(int gold, int crank = 0);

    bool HasFreeSlot() const { return std::ssize(account.bikes) < account.slots; }
    OwnedBike& AddBike(const std::string& bikeId);
    OwnedBike& Bike(std::string_view myBikeId);

    /// Hands the reward over, opening it if it is a box. A bike that finds no slot goes to the mail.
    Winnings Grant(const Reward& reward);
    Winnings OpenBox(const std::string& boxId);

    Mail& SendMail(const Letter& letter, const std::optional<Reward>& reward);
    void DropExpiredMail();

    /// Grants the day's attendance reward, unless that has been done.
    void Attend();
    /// The calendar that the latest attended day belongs to.
    std::vector<AttendanceDay> Calendar() const;
    /// The place of the latest attended day in it, from 1.
    int CalendarDay() const;

    /// Ids carry the account's number, so that one player's id never names something of another's.
    std::string IdOf(int serial) const;

    const std::string& Say(const Text& text) const { return text.In(account.language); }

    Account& account;
    const Figures& figures;
    Dice& dice;
    const Millis now;

private:
    Reward Draw(const std::string& boxId);
    std::string DrawBike(const std::string& grade);
    bool AddRider(const std::string& characterId);
};

} // namespace LocalServer
