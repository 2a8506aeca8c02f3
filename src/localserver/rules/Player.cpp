/*
 * Applies gains and charges to one account held in memory, and leaves saving to the caller.
 * Rewards pass through Grant, which credits a balance, adds a bike or rider, or opens a box by
 * drawing a plain reward and granting that in turn. Here both balances change only through Credit,
 * which Pay calls with negative amounts after checking them. Bikes and mail draw their serials
 * from one counter, so a serial is not shared between the two.
 */
#include "localserver/rules/Player.h"

#include "localserver/rules/Refusal.h"

#include <algorithm>
#include <limits>

namespace LocalServer {
namespace {

// The sum is taken in 64 bits, since an int would overflow before it could be clamped:
// 2,147,483,000 + 1,000 gives 2,147,483,647.
int SaturatingSum(int balance, int amount) {
    return static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{balance} + amount, 0, std::numeric_limits<int>::max()));
}

} // namespace

// The slots must be set before AddBike, which refuses when the garage has no free one.
void Player::Equip() {
    const NewAccountFigures& start = figures.newAccount;
    account.lastSeen = now;
    account.slots = start.slots;
    account.riders = start.riders;
    account.helmets = start.helmets;
    Credit(start.gold, start.crank);
    AddBike(start.bikeId);
    SendMail(figures.mail.welcome, start.welcome).infinity = true;
}

// Both balances are checked before either is touched, so a price in gold and cranks is never half
// paid.
void Player::Pay(int gold, int crank) {
    Require(account.gold >= gold, Code::CannotAfford, "Not enough gold.");
    Require(account.crank >= crank, Code::CannotAfford, "Not enough cranks.");
    Credit(-gold, -crank);
}

// A zero credit leaves the revision alone, so a free purchase does not count as a change.
void Player::Credit(int gold, int crank) {
    if (gold == 0 && crank == 0) return;
    account.gold = SaturatingSum(account.gold, gold);
    account.crank = SaturatingSum(account.crank, crank);
    ++account.revision;
}

// The bike is also noted in `collectedBikes`, which DrawBike consults. An id that the catalogue
// lacks is refused before anything changes.
OwnedBike& Player::AddBike(const std::string& bikeId) {
    Require(HasFreeSlot(), Code::NotAllowed, "The garage is full.");
    account.collectedBikes.insert(figures.Bike(bikeId).bikeId);
    ++account.revision;
    return account.bikes.emplace_back(OwnedBike{bikeId + "-" + IdOf(++account.lastSerial), bikeId});
}

OwnedBike& Player::Bike(std::string_view myBikeId) {
    const auto found = std::ranges::find(account.bikes, myBikeId, &OwnedBike::myBikeId);
    Require(found != account.bikes.end(), Code::NotFound, "That bike is not in your garage.");
    return *found;
}

// A form that matches none of the branches is treated as a bike. The recursion is short: Draw
// never returns a box, and a rider already owned turns into cranks.
Winnings Player::Grant(const Reward& reward) {
    using Kind = Winnings::Kind;
    if (reward.IsBox()) return OpenBox(reward.boxId);
    if (reward.rewardForm == Form::Gold) {
        Credit(reward.gold);
        return {Kind::Gold, reward.gold};
    }
    if (reward.rewardForm == Form::Crank) {
        Credit(0, reward.crank);
        return {Kind::Crank, reward.crank};
    }
    if (reward.rewardForm == Form::Character) {
        if (AddRider(reward.characterId)) return {.kind = Kind::Rider, .id = reward.characterId};
        return Grant({.rewardForm = std::string(Form::Crank), .crank = figures.boxes.spareRiderCrank});
    }
    if (HasFreeSlot()) return {.kind = Kind::Bike, .id = AddBike(reward.bikeId).myBikeId};
    // The mailed bike is not yet in `collectedBikes`, so DrawBike still counts it as missing. The
    // mail never expires.
    SendMail(figures.mail.fullGarage, reward).infinity = true;
    return {.kind = Kind::MailedBike, .id = reward.bikeId};
}

Winnings Player::OpenBox(const std::string& boxId) {
    return Grant(Draw(boxId));
}

Reward Player::Draw(const std::string& boxId) {
    const std::vector<Prize>& table = figures.boxes.tables.at(boxId);
    const Prize& prize = table[dice.Weighted(table, [](const Prize& line) { return line.weight; })];
    if (!prize.gold.empty()) {
        const int step = figures.boxes.goldStep;
        // Drawing in whole steps keeps the prize a multiple: with a step of 50, [100, 300] draws
        // between 2 and 6, then multiplies by 50. The division rounds down, so bounds should be
        // multiples too.
        const int gold = dice.Between(prize.gold[0] / step, prize.gold[1] / step) * step;
        return {.rewardForm = std::string(Form::Gold), .gold = gold};
    }
    if (!prize.crank.empty())
        return {.rewardForm = std::string(Form::Crank), .crank = dice.Between(prize.crank[0], prize.crank[1])};
    if (!prize.characterId.empty())
        return {.rewardForm = std::string(Form::Character), .characterId = prize.characterId};
    return {.rewardForm = std::string(Form::Bike), .bikeId = DrawBike(prize.bikeGrade)};
}

/// Bikes that the player has never owned come first, so that the collection can be finished.
std::string Player::DrawBike(const std::string& grade) {
    std::vector<std::string> all;
    std::vector<std::string> missing;
    for (const CatalogueBike& bike : figures.bikes) {
        if (bike.grade != grade) continue;
        all.push_back(bike.bikeId);
        if (!account.collectedBikes.contains(bike.bikeId)) missing.push_back(bike.bikeId);
    }
    // Duplicates of a grade start only when none of its bikes is missing.
    return dice.OneOf(missing.empty() ? all : missing);
}

bool Player::AddRider(const std::string& characterId) {
    if (std::ranges::count(account.riders, characterId) > 0) return false;
    account.riders.push_back(characterId);
    return true;
}

// Returns the stored mail so that a caller can still set `infinity`.
Mail& Player::SendMail(const Letter& letter, const std::optional<Reward>& reward) {
    // The game collects a rider from the mail without telling the server.
    if (reward && reward->rewardForm == Form::Character) AddRider(reward->characterId);
    account.newMail = true;
    return account.mail.emplace_back(Mail{++account.lastSerial, now, letter, reward});
}

void Player::DropExpiredMail() {
    const Millis life = figures.mail.lifeDays * Day;
    // With a life of 7 days, a mail goes at the very millisecond that completes the seventh day.
    std::erase_if(account.mail, [&](const Mail& mail) { return !mail.infinity && now >= mail.createTime + life; });
    if (account.mail.empty()) account.newMail = false;
}

void Player::Attend() {
    // Days are counted from 1970 in UTC, so a new one starts at midnight UTC. The comparison below
    // also grants nothing if the clock has gone back.
    const std::int64_t today = now / Day;
    if (today <= account.lastAttendedDay) return;
    account.lastAttendedDay = today;
    // Calendar and CalendarDay both read this count, so it must rise before they are called.
    ++account.daysAttended;

    // The calendar shows a reward but cannot open one, so boxes and bikes wait in the mail.
    const Reward reward = Calendar()[static_cast<std::size_t>(CalendarDay() - 1)].reward;
    if (reward.IsBox() || reward.rewardForm == Form::Bike)
        SendMail(figures.mail.attendance, reward);
    else
        Grant(reward);
}

std::vector<AttendanceDay> Player::Calendar() const {
    std::vector<AttendanceDay> days = figures.attendance.days;
    // With 28 days, the 28th attendance still shows the original last day; from the 29th on, the
    // replacement stands.
    if (account.daysAttended > std::ssize(days)) days.back() = figures.attendance.laterLastDay;
    return days;
}

// With 28 days, attendance 28 gives 28 and attendance 29 gives 1. Before the first attendance the
// result is 0, which is no valid place.
int Player::CalendarDay() const {
    return (account.daysAttended - 1) % static_cast<int>(figures.attendance.days.size()) + 1;
}

std::string Player::IdOf(int serial) const {
    return std::to_string(account.id) + "-" + std::to_string(serial);
}

} // namespace LocalServer
