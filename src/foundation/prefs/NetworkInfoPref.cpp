/*
 * Reads and writes the login key and the two tokens in the stored preferences, and takes the
 * server address and the built-in login key from the application's settings.
 */
#include "foundation/prefs/NetworkInfoPref.h"

#include "foundation/prefs/PrefKey.h"
#include "platform/core/Application.h"

namespace Tessaro::Model::Pref {
namespace {

constexpr PrefKey<std::string> PREF_KEY_LOGIN_KEY{"pref_key_loginKey"};
constexpr PrefKey<std::string> PREF_KEY_REQ_TOKEN{"pref_key_req_token"};
constexpr PrefKey<std::string> PREF_KEY_PUSH_TOKEN{"pref_key_push_token"};

} // namespace

void NetworkInfoPref::SetLoginKey(const std::string& key) {
    PREF_KEY_LOGIN_KEY.Set(key);
}

std::optional<std::string> NetworkInfoPref::GetReqToken() {
    // Uses Find rather than Get, so that a token that was never stored stays distinct from an
    // empty one.
    return PREF_KEY_REQ_TOKEN.Find();
}

void NetworkInfoPref::SetReqToken(const std::string& token) {
    PREF_KEY_REQ_TOKEN.Set(token);
}

std::string NetworkInfoPref::GetPushToken() {
    return PREF_KEY_PUSH_TOKEN.Get();
}

void NetworkInfoPref::SetPushToken(const std::string& token) {
    PREF_KEY_PUSH_TOKEN.Set(token);
}

std::string NetworkInfoPref::GetLoginKey() {
    // The built-in key applies only when nothing is stored; a stored empty string is returned as
    // it is.
    return PREF_KEY_LOGIN_KEY.Find().value_or(Platform::Use<Platform::Application>().Settings.defaultLoginKey);
}

std::string NetworkInfoPref::BaseURL() {
    return Platform::Use<Platform::Application>().Settings.serverAddress;
}

} // namespace Tessaro::Model::Pref
