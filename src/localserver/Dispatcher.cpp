/*
 * Turns one request's path, token and body into the text of an envelope. Dispatch runs Answer
 * inside the store's transaction; Answer tries the open paths first, then the signed-in ones,
 * where the token names the account and the realm loads and saves it around the handler.
 * Exceptions leave the transaction before they become failure envelopes.
 */
#include "localserver/Dispatcher.h"

#include "localserver/endpoints/Endpoints.h"

namespace LocalServer {
namespace {

Endpoints AllEndpoints() {
    Endpoints endpoints;
    AddUserEndpoints(endpoints);
    AddSyncEndpoints(endpoints);
    AddPlayEndpoints(endpoints);
    AddBoxEndpoints(endpoints);
    AddMailEndpoints(endpoints);
    AddTradeEndpoints(endpoints);
    return endpoints;
}

std::string Envelope(Code code, std::string_view message, const Json& result) {
    Json envelope{{"code", static_cast<int>(code)}, {"message", message}};
    // A null result leaves the key out, so a failure carries just its code and message.
    if (!result.is_null()) envelope["result"] = result;
    return Platform::ToJsonText(envelope);
}

Json ParseObject(std::string_view body) {
    Json object = Platform::ParseUntrustedJson(body);
    Require(object.is_object(), Code::BadRequest, "The request is not a JSON object.");
    return object;
}

Json Answer(Realm& realm, const std::string& path, const std::string& token, std::string_view body) {
    // Built by the first request and only read afterwards; the language runs this initialisation
    // once even when several threads arrive together.
    static const Endpoints endpoints = AllEndpoints();
    if (const auto open = endpoints.open.find(path); open != endpoints.open.end())
        return open->second(realm, Body(ParseObject(body)));

    const auto signedIn = endpoints.signedIn.find(path);
    // An unknown path is refused before the token is looked at, so it gets NotFound whether or not
    // the caller is signed in.
    Require(signedIn != endpoints.signedIn.end(), Code::NotFound, "There is no such operation.");
    const auto accountId = realm.store.FindByToken(token);
    Require(accountId.has_value(), Code::UnknownToken, "Please sign in again.");
    Json result;
    realm.WithPlayer(*accountId, [&](Player& player) {
        // A throw here, from the parsing or the handler, skips the save that WithPlayer does
        // afterwards.
        result = signedIn->second({realm, player, Body(ParseObject(body))});
    });
    return result;
}

} // namespace

std::string Dispatch(Realm& realm, const std::string& path, const std::string& token, std::string_view body) {
    try {
        Json result;
        realm.store.Transact([&] { result = Answer(realm, path, token, body); });
        return Envelope(Code::Success, "OK", result);
    } catch (const Refusal& refusal) {
        return FailureEnvelope(refusal.code, refusal.what());
    } catch (const Platform::JsonMismatch& mismatch) {
        return FailureEnvelope(Code::BadRequest, std::string("The request is malformed: ") + mismatch.what());
    } catch (const std::exception& error) {
        // The cause goes to onError alone; the caller gets a fixed sentence.
        realm.options.onError("The local server failed a request: " + std::string(error.what()));
        return FailureEnvelope(Code::InternalError, "The server could not do that. Please try again.");
    }
}

std::string FailureEnvelope(Code code, std::string_view message) {
    return Envelope(code, message, {});
}

} // namespace LocalServer
