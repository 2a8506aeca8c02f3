/*
 * Runs a queue of HTTP transfers on one libcurl multi handle, driven by the calling thread. Send
 * appends an entry and starts whatever may go. Advance lets libcurl work, marks ended transfers as
 * finished and starts those that waited behind them; OnBeginFrame then removes the finished
 * entries and calls back. Settle and OnShutdown repeat Advance but call no handlers, so finished
 * entries stay listed until the next OnBeginFrame.
 */
#include "platform/net/HttpClient.h"

#include "platform/net/HttpTransfer.h"

#include <algorithm>
#include <set>

namespace Platform {
namespace {

using State = HttpTransfer::State;
using SteadyClock = std::chrono::steady_clock;

constexpr std::chrono::seconds ShutdownGrace(2);
constexpr int LongestWaitMs = 50;

} // namespace

HttpClient::HttpClient() : _multi(curl_multi_init(), curl_multi_cleanup) {
    if (!_multi) throw std::runtime_error("The HTTP client cannot start");
}

HttpClient::~HttpClient() = default;

// Filed under host and port, so the path plays no part. The certificates are read when a transfer
// starts; one already running keeps what it was given.
void HttpClient::Trust(const std::string& address, std::string certificates) {
    _certificatesByOrigin[OriginOf(address)] = std::move(certificates);
}

void HttpClient::Send(Owner owner, HttpRequest request, Handler handler, Place place) {
    _entries.push_back(
        {std::make_unique<HttpTransfer>(_multi.get(), std::move(request)), {owner, std::move(handler), place}});
    StartDueTransfers();
}

void HttpClient::Get(Owner owner, std::string url, Handler handler, Place place) {
    Send(owner, {.url = std::move(url)}, std::move(handler), place);
}

void HttpClient::OnBeginFrame() {
    if (_entries.empty()) return;
    Advance();

    // Callbacks may send, so the finished entries leave the list first.
    const auto finished = std::ranges::stable_partition(
        _entries, [](const Entry& entry) { return entry.transfer->GetState() != State::Finished; });
    // The partition is stable, so callbacks run in sending order and the entries left behind keep
    // their place in the queue.
    const std::vector<Entry> due(std::make_move_iterator(finished.begin()), std::make_move_iterator(finished.end()));
    _entries.erase(finished.begin(), finished.end());
    for (const Entry& entry : due)
        entry.callback(entry.transfer->Response());
}

void HttpClient::Settle() {
    AdvanceUntil(SteadyClock::time_point::max());
}

void HttpClient::OnShutdown() {
    AdvanceUntil(SteadyClock::now() + ShutdownGrace);
}

// One pass in sending order: with A1, A2 and B1 waiting for servers A and B, A1 starts and makes A
// busy, A2 stays, and B1 starts.
void HttpClient::StartDueTransfers() {
    std::set<std::string_view> busyOrigins;
    for (const Entry& entry : _entries) {
        HttpTransfer& transfer = *entry.transfer;
        if (transfer.GetState() == State::Waiting && _offline) transfer.Finish(false);
        // For a server without certificates of its own the lookup adds an empty string, which
        // Start takes to mean the system's.
        if (transfer.GetState() == State::Waiting && !busyOrigins.contains(transfer.Origin()))
            transfer.Start(_certificatesByOrigin[transfer.Origin()], TimeOut);
        // Asked again after Start, which may finish a transfer at once; the next request to that
        // server can then go in the same pass.
        if (transfer.GetState() != State::Finished) busyOrigins.insert(transfer.Origin());
    }
}

void HttpClient::Advance() {
    int count = 0;
    curl_multi_perform(_multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &count)) {
        const auto ended = std::ranges::find_if(
            _entries, [&](const Entry& entry) { return entry.transfer->Uses(message->easy_handle); });
        // The result is read before Finish removes the handle, because the removal invalidates the
        // message.
        ended->transfer->Finish(message->data.result == CURLE_OK);
    }
    StartDueTransfers();
}

// A wait lasts up to 50 ms, so the deadline can be overrun slightly. With the largest time point
// only idleness ends the loop.
void HttpClient::AdvanceUntil(SteadyClock::time_point deadline) {
    while (!IsIdle() && SteadyClock::now() < deadline) {
        curl_multi_poll(_multi.get(), nullptr, 0, LongestWaitMs, nullptr);
        Advance();
    }
}

bool HttpClient::IsIdle() const {
    return std::ranges::all_of(_entries,
                               [](const Entry& entry) { return entry.transfer->GetState() == State::Finished; });
}

} // namespace Platform
