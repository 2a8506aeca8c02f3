/*
 * Relays the game's POST requests to the real server and, at a set rate, spoils the exchange
 * before or after the server has seen it. Intercept swaps the game's server address for the link's
 * own, and from then on requests run through Relay on the listener's threads. The mutex guards the
 * settings, the random source and the fault count, which those threads share with the caller.
 */
#include "playtest/monkey/FaultyLink.h"

#include "platform/core/Application.h"

#include <httplib.h>

namespace Playtest {

namespace {

constexpr const char* JsonType = "application/json";

// Promises one byte and then fails to provide it, which makes httplib drop the connection without
// a complete reply.
void HangUp(httplib::Response& response) {
    response.set_content_provider(1, JsonType, [](auto, auto, auto&) { return false; });
}

} // namespace

FaultyLink::FaultyLink(std::uint64_t seed) : _chance(seed), _listener(std::make_unique<httplib::Server>()) {
    _listener->Post(".*", [this](const auto& request, auto& response) { Relay(request, response); });
    _listener->set_tcp_nodelay(true);
    _port = _listener->bind_to_any_port("127.0.0.1");
    _thread = std::jthread([this] { _listener->listen_after_bind(); });
    while (!_listener->is_running())
        std::this_thread::yield();
}

FaultyLink::~FaultyLink() {
    // Requests waiting on a hold must be let go first, or the listener could not finish and its
    // thread could not be joined.
    SetHolding(false);
    _listener->stop();
}

void FaultyLink::Intercept() {
    std::string& address = Platform::Use<Platform::Application>().Settings.serverAddress;
    const std::lock_guard lock(_mutex);
    // Drops the final slash, because request paths begin with one.
    _serverAddress = address.substr(0, address.size() - 1);
    address = "http://127.0.0.1:" + std::to_string(_port) + '/';
}

void FaultyLink::SetFaultRate(float rate) {
    const std::lock_guard lock(_mutex);
    _faultRate = rate;
}

void FaultyLink::SetHolding(bool holding) {
    const std::lock_guard lock(_mutex);
    _holding = holding;
    _released.notify_all();
}

int FaultyLink::Faults() const {
    const std::lock_guard lock(_mutex);
    return _faults;
}

FaultyLink::Fault FaultyLink::DrawFault() {
    if (!_chance.Chance(_faultRate)) return Fault::None;
    ++_faults;
    return static_cast<Fault>(_chance.Range(1, static_cast<int>(Fault::Count)));
}

void FaultyLink::Relay(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(_mutex);
    _released.wait(lock, [this] { return !_holding; });
    const Fault fault = DrawFault();
    httplib::Client server(_serverAddress);
    // Unlocked before the network call, so that a slow reply does not block other requests or the
    // setters.
    lock.unlock();

    if (fault == Fault::LostRequest) return HangUp(response);
    if (fault == Fault::Refused) return response.set_content(R"({"code":7,"message":"Not now."})", JsonType);

    // The peer is this process's own server.
    server.enable_server_certificate_verification(false);
    server.set_tcp_nodelay(true);
    const auto reply =
        server.Post(request.path, {{"Cookie", request.get_header_value("Cookie")}}, request.body, JsonType);
    // With a lost reply the server has already acted on the request; with a lost request it never
    // saw it.
    if (!reply || fault == Fault::LostReply) return HangUp(response);
    switch (fault) {
    case Fault::HtmlPage: return response.set_content("<html><h1>502 Bad Gateway</h1></html>", "text/html");
    case Fault::Truncated: return response.set_content(reply->body.substr(0, reply->body.size() / 2), JsonType);
    case Fault::WrongTypes: return response.set_content(R"({"code":0,"result":[1,"two"]})", JsonType);
    default: return response.set_content(reply->body, JsonType);
    }
}

} // namespace Playtest
