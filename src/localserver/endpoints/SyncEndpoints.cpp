/*
 * Brings the game's copy of the player's data up to date without resending what it already holds.
 * Small builders turn the account and the figures into JSON sets, and Changes compares a fresh
 * checksum of each offered set with the one that the game sent. The start of the game records the
 * visit and then offers the full list of sets; a later sync offers just the possessions, and of
 * those only the ones for which it sent a checksum.
 */
#include "localserver/endpoints/Endpoints.h"

#include "localserver/endpoints/Views.h"
#include "localserver/rules/TimeBox.h"
#include "localserver/storage/Notices.h"
#include "localserver/storage/Secrets.h"

namespace LocalServer {
namespace {

using Checksums = std::map<std::string, std::optional<std::string>>;

// Changing this makes every checksum that games hold differ, so each set they ask about is sent
// once more.
constexpr std::size_t ChecksumLength = 16;

template <typename Items>
Json ListOf(const Items& items, auto view) {
    // Starting from an array makes an empty collection read as [] and not as null.
    Json list = Json::array();
    for (const auto& item : items)
        list.push_back(view(item));
    return list;
}

Json TimeGoods(const Player& player) {
    // These minutes are worked out from the present moment, so they go stale in the game's hands
    // as time passes.
    return {{"adDroneRemainingMinute", MinutesUntil(player.account.droneReturn, player.now)},
            {"timeBoxRemainingMinute", MinutesUntil(player.account.timeBoxCycleEnd, player.now)},
            {"timeBoxId", TimeBox::Next(player).boxId}};
}

Json Catalogue(const Player& player) {
    return ListOf(player.figures.bikes, [&](const CatalogueBike& bike) { return CatalogueView(player, bike); });
}

Json Garage(const Player& player) {
    return {{"slotCount", player.account.slots},
            {"mybikes", ListOf(player.account.bikes, [&](auto& bike) { return OwnedBikeView(player, bike); })}};
}

Json Rule(const Player& player) {
    Json reinforce;
    for (const auto& [name, grade] : player.figures.garage.grades)
        reinforce[name] = grade.chancePerCrank;
    return {{"reinforce", reinforce}};
}

Json Records(const Player& player) {
    // Roads and challenge maps go out together, so "best" is a time in some entries and a score in
    // others.
    const auto view = [](const std::pair<const std::string, MapRecord>& entry) {
        return Json{{"roadId", entry.first}, {"star", entry.second.star}, {"best", entry.second.best}};
    };
    return {{"stage", ListOf(player.account.records, view)}};
}

Json Events(const Realm& realm, const Player& player) {
    // A banner without a picture gets an empty address, not the address of the bare folder.
    return ListOf(player.figures.events, [&](const Banner& banner) {
        return Json{{"landing", banner.landing},
                    {"url", banner.picture.empty() ? "" : realm.baseAddress + "pictures/" + banner.picture},
                    {"text", player.Say(banner.text)},
                    {"endTime", 0},
                    {"link", ""}};
    });
}

Json Calendar(const Player& player) {
    const auto view = [&](const AttendanceDay& day) {
        return Json{{"contents", Platform::WriteJson(day.reward)}, {"message", player.Say(day.message)}};
    };
    return {{"rewards", ListOf(player.Calendar(), view)}, {"days", player.CalendarDay()}};
}

/// Collects the data sets whose checksum differs from the one that the game holds.
class Changes {
public:
    /// With `askedOnly`, a set for which the game sent no checksum is left out; otherwise it counts as never received.
    Changes(Call call, Checksums held, bool askedOnly) : _call(call), _held(std::move(held)), _askedOnly(askedOnly) {}

    // Most callers fill this by position, so the order of the fields matters and a new one belongs
    // at the end.
    struct Set {
        const char* name;
        const char* checksumKey;
        Json data;
        std::optional<std::string> version; ///< What the checksum is made from; the data, when absent.
        // Sends the set even when the checksums agree.
        bool always = false;
    };

    void Offer(const Set& set) {
        // The lookup adds an empty entry for a key that the game left out, so a missing checksum
        // and a null one are treated alike.
        const std::optional<std::string>& held = _held[set.checksumKey];
        if (_askedOnly && !held) return;
        // A given version replaces the data here, so changes in the data alone then go unnoticed
        // by the checksum.
        const std::string version = set.version.value_or(Platform::ToJsonText(set.data));
        // The account id is part of the input, so a game that changes accounts does not mistake
        // equal data for its own and keep the old checksum.
        const std::string checksum =
            Digest(std::to_string(_call.player.account.id) + "/" + version).substr(0, ChecksumLength);
        // An empty optional is unequal to any string, so a set that was never received is sent
        // without a case of its own.
        if (set.always || held != checksum) _sets[set.name] = {{"data", set.data}, {"checksum", checksum}};
    }

    /// The sets that the game may ask for again during play.
    void OfferPossessions() {
        const Player& player = _call.player;
        // If 50 gold is won and spent again, the text of the goods is the same as before, but a
        // revision gone from 8 to 10 still gives a new checksum.
        const auto versionOf = [&](const Json& data) { return data.dump() + std::to_string(player.account.revision); };
        const Json goods = GoodsView(player);
        const Json garage = Garage(player);
        Offer({"goods", "goodsChecksum", goods, versionOf(goods)});
        // The game marks its bikes as collected in whichever catalogue it holds.
        Offer({"myBike", "myBikeChecksum", garage, versionOf(garage), /*always=*/_sets.contains("allBike")});
        Offer({"character", "characterChecksum", player.account.riders});
        Offer({"helmet", "helmetChecksum", player.account.helmets});
    }

    const Json& Sets() const { return _sets; }

private:
    Call _call;
    // Owned by this object because Offer may add entries while looking up a key.
    Checksums _held;
    bool _askedOnly;
    // An object from the start, so that a reply without changes is {} and not null.
    Json _sets = Json::object();
};

Json ChangedSets(Call call) {
    const Player& player = call.player;
    const Account& account = player.account;
    Changes changes(call, call.body.Get<Checksums>("checksum"), /*askedOnly=*/false);
    // The game forgets its timers and its mail badge between runs.
    changes.Offer({.name = "timeGoods", .checksumKey = "timeGoodsChecksum", .data = TimeGoods(player), .always = true});
    // Forced only while the flag is up. Listing the mail lowers it, which changes the data and so
    // the checksum. The empty braces leave the version out.
    changes.Offer({"mailBox", "mailBoxChecksum", {{"newMail", account.newMail}}, {}, /*always=*/account.newMail});
    // Must come before the possessions: they look for this set in the reply to decide whether the
    // bikes have to be sent again with it.
    changes.Offer({"allBike", "allBikeChecksum", Catalogue(player)});
    changes.OfferPossessions();
    changes.Offer({"rule", "ruleChecksum", Rule(player)});
    changes.Offer({"record", "recordChecksum", Records(player)});
    changes.Offer({"mission", "missionChecksum", account.missions});
    changes.Offer({"events", "eventChecksum", Events(call.realm, player)});
    // This set opens the calendar, which should happen once a day and for no other reason.
    changes.Offer({"attend", "attendChecksum", Calendar(player), std::to_string(account.lastAttendedDay)});
    changes.Offer({"achievement", "achievementChecksum", account.achievements});
    return changes.Sets();
}

Json Begin(Call call) {
    Player& player = call.player;
    const Notices notices = Notices::Load(call.realm.options.dataFolder);
    // Maintenance goes before an update. Either notice ends the request here, before the visit is
    // recorded or attendance taken.
    if (notices.maintenance) return {{"serverCheck", {{"message", *notices.maintenance}}}};
    if (notices.update) return {{"update", {{"message", notices.update->message}, {"link", notices.update->link}}}};

    // The visit is recorded before the sets are built, so that the reply shows the account as
    // these steps leave it.
    player.account.language = call.body.Language();
    player.account.lastSeen = player.now;
    player.Attend();
    return {{"currentTime", player.now}, {"syncData", ChangedSets(call)}};
}

Json Sync(Call call) {
    Checksums held;
    // Here each checksum is a field of the body itself, whereas the start of the game sends them
    // together in one map. Those left out stay empty and are skipped by Offer.
    for (const char* key : {"goodsChecksum", "myBikeChecksum", "characterChecksum", "helmetChecksum"})
        held[key] = call.body.Get<std::optional<std::string>>(key);
    Changes changes(call, std::move(held), /*askedOnly=*/true);
    changes.OfferPossessions();
    return changes.Sets();
}

} // namespace

void AddSyncEndpoints(Endpoints& endpoints) {
    endpoints.signedIn["main/begin"] = Begin;
    endpoints.signedIn["main/sync"] = Sync;
}

} // namespace LocalServer
