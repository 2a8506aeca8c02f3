#pragma once

#include "server/TessaroNetworkManager.h"
#include "server/api/ApiSender.h"
#include "server/api/Wire.h"

#include <fmt/core.h>

namespace Tessaro::Network {

/// What came of a request: nothing, a text that could not be read, or an envelope. For the API clients' own use.
template <class T = Wire::Empty>
class Reply {
public:
    explicit Reply(const std::optional<HttpResponse>& response) {
        if (TessaroNetworkManager::HandleError(response)) return;
        try {
            _envelope = Wire::Read<T>(response->body);
        } catch (const std::runtime_error& error) {
            _parseError = error.what();
        }
    }

    bool HasCode(int code) const { return _envelope && _envelope->code == code; }
    bool Succeeded() const { return HasCode(Model::ResponseCode::Success); }
    /// The envelope, when its code is not 0.
    const Model::EmptyCodeResponse* Refusal() const { return _envelope && !Succeeded() ? &*_envelope : nullptr; }
    /// Null unless the code is 0 and a result came with it.
    const T* Result() const { return Succeeded() && _envelope->result ? &*_envelope->result : nullptr; }
    const std::optional<std::string>& ParseError() const { return _parseError; }

    /// On code 501, resets the game and returns true.
    bool ResetIfSignedOut() const {
        if (!HasCode(Model::ResponseCode::SignedOut)) return false;
        TessaroNetworkManager::HandleLogout();
        return true;
    }

    /// On a code other than 0, writes an error line: the prefix, then the code.
    void LogRefusal(std::string_view prefix, Place place = Place::current()) const {
        if (Refusal()) Log::Error(fmt::format("{}{}", prefix, Refusal()->code), place);
    }

private:
    std::optional<Model::CodeResponse<T>> _envelope;
    std::optional<std::string> _parseError;
};

/// A callback for ApiSender that logs the reply's text and hands it to `handler` as a `Reply<T>`.
template <class T = Wire::Empty, class Handler>
HttpClient::Handler OnReply(Handler handler) {
    return [handler = std::move(handler)](const std::optional<HttpResponse>& response) {
        if (response) ApiSender::LogTraffic(response->body);
        handler(Reply<T>(response));
    };
}

/// The caller's completion callback, tied to the caller's owner.
template <class... Args>
Callback<Args...> Bind(Owner owner, std::function<void(Args...)> callback, Place place = Place::current()) {
    return {owner, std::move(callback), place};
}

/// The handling of an operation that returns nothing and resets the game on code 501.
inline HttpClient::Handler ReportSuccess(Callback<bool> done) {
    return OnReply([done](const Reply<>& reply) {
        if (!reply.ResetIfSignedOut()) done(reply.Succeeded());
    });
}

} // namespace Tessaro::Network
