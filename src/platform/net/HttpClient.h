#pragma once

/// HTTP and HTTPS without blocking the frame. Transfers advance at the start of every frame, and each ends in one
/// callback on the main thread, never from inside the call that sent it. Requests to one server go out one at a time,
/// in the order they were made, and none is ever sent twice. A request whose owner has ended is still sent; only its
/// callback is dropped. Certificates and host names are always checked, and redirects are not followed.

#include "platform/core/System.h"
#include "platform/reactive/Callback.h"

#include <chrono>
#include <map>
#include <optional>
#include <string>

namespace Platform {

struct HttpRequest {
    std::string url;                  ///< Anything but http and https fails.
    std::vector<std::string> headers; ///< Each is "Name: value".
    std::optional<std::string> body;  ///< With one the request is a POST, otherwise a GET.
};

struct HttpResponse {
    int status = 0;
    std::string body;
};

class HttpTransfer;

class HttpClient : public System {
public:
    /// The response is missing when the transfer failed: no connection, an untrusted server, a time-out.
    using Handler = std::function<void(const std::optional<HttpResponse>&)>;

    HttpClient();
    ~HttpClient() override;

    /// For a whole transfer, in real time also under the virtual clock.
    std::chrono::milliseconds TimeOut = std::chrono::seconds(20);

    /// From now on the server at this address is vouched for by these PEM certificates alone. Other servers are checked
    /// against the system's.
    void Trust(const std::string& address, std::string certificates);

    /// The handler may be empty.
    void Send(Owner owner, HttpRequest request, Handler handler, Place place = Place::current());
    void Get(Owner owner, std::string url, Handler handler, Place place = Place::current());

    /// While offline, every request that has not yet gone out fails.
    void SetOffline(bool offline) { _offline = offline; }
    bool IsReachable() const { return !_offline; }

    void OnBeginFrame() override;
    void Settle() override;
    /// Gives the last requests a moment to get out: a race result is sent only once.
    void OnShutdown() override;

private:
    struct Entry {
        std::unique_ptr<HttpTransfer> transfer;
        Callback<const std::optional<HttpResponse>&> callback;
    };

    void StartDueTransfers();
    void Advance();
    void AdvanceUntil(std::chrono::steady_clock::time_point deadline);
    bool IsIdle() const;

    std::shared_ptr<void> _multi; ///< libcurl's multi handle, which outlives the transfers below.
    std::vector<Entry> _entries;  ///< In the order sent.
    std::map<std::string, std::string> _certificatesByOrigin;
    bool _offline = false;
};

} // namespace Platform
