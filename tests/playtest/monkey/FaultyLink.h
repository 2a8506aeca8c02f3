#pragma once

#include "platform/math/RandomSource.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace Playtest {

/// Stands between the game and its server, on loopback, and spoils some of the replies: it drops, garbles or refuses
/// them.
class FaultyLink {
public:
    explicit FaultyLink(std::uint64_t seed);
    ~FaultyLink();

    /// Makes the running game send its requests through this link.
    void Intercept();
    /// The share of requests that go wrong, 0..1.
    void SetFaultRate(float rate);
    /// While holding, replies wait here.
    void SetHolding(bool holding);
    int Faults() const;

private:
    enum class Fault { None, LostRequest, LostReply, Refused, HtmlPage, Truncated, WrongTypes, Count };

    void Relay(const httplib::Request& request, httplib::Response& response);
    Fault DrawFault();

    mutable std::mutex _mutex;
    std::condition_variable _released;
    Platform::RandomSource _chance;
    std::string _serverAddress;
    float _faultRate = 0;
    bool _holding = false;
    int _faults = 0;

    std::unique_ptr<httplib::Server> _listener;
    int _port = 0;
    std::jthread _thread;
};

} // namespace Playtest
