#pragma once

#include "localserver/Realm.h"
#include "localserver/rules/Refusal.h"
#include "localserver/rules/RewardFields.h"

namespace LocalServer {

/// A request's JSON object. An absent key reads as 0, false or empty; a value of the wrong type is refused.
class Body {
public:
    explicit Body(const Json& object) : _object(object) {}

    template <typename T>
    T Get(const char* key) const {
        T value{};
        Platform::JsonFieldReader{_object}(key, value);
        return value;
    }

    std::string Text(const char* key) const { return Get<std::string>(key); }
    bool Flag(const char* key) const { return Get<bool>(key); }

    /// A whole number from 0 to `most`.
    int Amount(const char* key, int most = std::numeric_limits<int>::max()) const {
        const int amount = Get<int>(key);
        if (amount < 0 || amount > most) throw Refusal(Code::BadRequest, std::string(key) + " is out of range.");
        return amount;
    }

    /// "english" or "korean", however the request spells its "language".
    std::string Language() const {
        const std::string language = Text("language");
        return language == "korean" || language == "Korean" ? "korean" : "english";
    }

private:
    const Json& _object;
};

/// A request of a signed-in player.
struct Call {
    Realm& realm;
    Player& player;
    Body body;
};

/// The paths that the server answers. A handler runs inside the request's transaction and returns the envelope's
/// result, or null when there is none.
struct Endpoints {
    std::map<std::string, Json (*)(Realm&, Body)> open;
    std::map<std::string, Json (*)(Call)> signedIn;
};

void AddUserEndpoints(Endpoints& endpoints);
void AddSyncEndpoints(Endpoints& endpoints);
void AddPlayEndpoints(Endpoints& endpoints);
void AddBoxEndpoints(Endpoints& endpoints);
void AddMailEndpoints(Endpoints& endpoints);
void AddTradeEndpoints(Endpoints& endpoints);

} // namespace LocalServer
