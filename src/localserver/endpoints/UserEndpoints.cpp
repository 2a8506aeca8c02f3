/*
 * Covers signing in, linking accounts to login providers, leaving and the alert settings. A game
 * first fetches a login key, then presents it to log in, join or play as a guest, and gets a
 * request token in return. Provider links live in the store and not in the account, so the
 * handlers ask the store who holds one before they change it. The open handlers receive just the
 * realm and the body, while the signed-in ones also have a player.
 */
#include "localserver/endpoints/Endpoints.h"

#include "platform/net/Aes.h"
#include "platform/net/Base64.h"

namespace LocalServer {
namespace {

// The highest provider type accepted; types start at 1.
constexpr int ProviderCount = 3;

ProviderAccount ProviderOf(Body body) {
    ProviderAccount provider{body.Amount("providerType", ProviderCount), body.Text("providerId")};
    // Amount lets 0 through, so the lower end is checked here.
    Require(provider.type > 0 && !provider.id.empty(), Code::BadRequest, "A provider account is needed.");
    return provider;
}

void RequireLoginKey(Realm& realm, Body body) {
    Require(realm.store.IsLoginKey(body.Text("loginKey")), Code::NotAllowed, "The login key is not valid.");
}

Json Prepare(Realm& realm, Body body) {
    body.Language(); // Nothing depends on it, but a malformed one is refused.
    const std::string key = realm.store.IssueLoginKey(realm.options.clock());
    // The game needs the same API key to decrypt this and send back the login key. Base64 is there
    // because the encrypted bytes are not valid JSON text.
    return {{"key", Platform::Base64::Encode(Platform::Aes::Encrypt(key, realm.options.apiKey, {}))}};
}

Json Terms(Realm& realm, Body body) {
    const std::string pages = realm.baseAddress + "pages/";
    // For the language "english" the policy page is "terms-english.html".
    const std::string ending = "-" + body.Language() + ".html";
    return {{"policy", pages + "terms" + ending}, {"privacy", pages + "privacy" + ending}};
}

Json Login(Realm& realm, Body body) {
    RequireLoginKey(realm, body);
    const auto id = realm.store.FindByProvider(ProviderOf(body));
    // An unknown provider account is no error: the reply tells the game to go on to user/join.
    if (!id) return {{"doJoin", true}};
    const Account account = realm.store.Load(*id);
    return {{"reqToken", realm.store.IssueToken(*id)},
            {"nickName", account.nickName},
            {"doJoin", false},
            {"tutorials", account.tutorials}};
}

Json GuestLogin(Realm& realm, Body body) {
    RequireLoginKey(realm, body);
    // The account has to exist first, because the token is issued for its id.
    return {{"reqToken", realm.store.IssueToken(realm.CreateAccount(body.Text("nickName")))}};
}

Json Join(Realm& realm, Body body) {
    RequireLoginKey(realm, body);
    const ProviderAccount provider = ProviderOf(body);
    // Checked before the account is created, so that a refusal leaves no account without a link
    // behind.
    Require(!realm.store.FindByProvider(provider), Code::NotAllowed, "That provider account is already linked.");
    const std::int64_t id = realm.CreateAccount(body.Text("nickName"));
    realm.store.Link(id, provider);
    return {{"reqToken", realm.store.IssueToken(id)}};
}

Json Connect(Call call) {
    AccountStore& store = call.realm.store;
    const ProviderAccount provider = ProviderOf(call.body);
    const bool enforce = call.body.Flag("enforce");
    const auto holder = store.FindByProvider(provider);
    // Without "enforce", a provider account held by another player changes nothing; the reply
    // describes that player's account so that the game can ask which to keep. A holder that is
    // this same player passes through to the link.
    if (holder && *holder != call.player.account.id && !enforce) {
        // The days since that account was last seen are whole ones, so 47 hours count as 1. The
        // floor of 0 covers a clock that was set back.
        const Account other = store.Load(*holder);
        return {{"exist", true},
                {"gold", other.gold},
                {"crank", other.crank},
                {"bikeCount", other.bikes.size()},
                {"days", std::max<Millis>(0, call.player.now - other.lastSeen) / Day}};
    }
    store.Link(call.player.account.id, provider);
    return enforce ? Json() : Json{{"exist", false}};
}

/// Unlinking what nobody holds succeeds, so that a game that missed the reply can ask again.
Json Disconnect(Call call) {
    const ProviderAccount provider = ProviderOf(call.body);
    const std::int64_t self = call.player.account.id;
    // When nobody holds the link, the player's own id stands in for the holder and the comparison
    // succeeds.
    Require(call.realm.store.FindByProvider(provider).value_or(self) == self, Code::NotAllowed,
            "That provider account is not yours.");
    call.realm.store.Unlink(provider);
    return {};
}

Json Leave(Call call) {
    call.realm.store.Delete(call.player.account.id);
    return {};
}

Json GetSettings(Call call) {
    const Account& account = call.player.account;
    return {{"providerTypes", call.realm.store.LinkedProviders(account.id)},
            {"eventAlert", account.eventAlert},
            {"nightGameAlert", account.nightGameAlert}};
}

Json SetSetting(Call call) {
    const std::string key = call.body.Text("key");
    // Limits the key to two names, so the choice below can take anything but "eventAlert" to mean
    // the night alert.
    Require(key == "eventAlert" || key == "nightGameAlert", Code::NotFound, "There is no such setting.");
    Account& account = call.player.account;
    (key == "eventAlert" ? account.eventAlert : account.nightGameAlert) = call.body.Flag("value");
    return {};
}

} // namespace

void AddUserEndpoints(Endpoints& endpoints) {
    endpoints.open["user/prepare"] = Prepare;
    endpoints.open["terms"] = Terms;
    endpoints.open["user/login"] = Login;
    endpoints.open["user/guestLogin"] = GuestLogin;
    endpoints.open["user/join"] = Join;
    endpoints.signedIn["user/connect/provider"] = Connect;
    endpoints.signedIn["user/disconnect/provider"] = Disconnect;
    endpoints.signedIn["user/leave"] = Leave;
    endpoints.signedIn["setting/get"] = GetSettings;
    endpoints.signedIn["setting/set"] = SetSetting;
}

} // namespace LocalServer
