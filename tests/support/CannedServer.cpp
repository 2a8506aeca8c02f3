/*
 * Runs an HTTP server on a thread of its own while the object lives. The handler stores each GET
 * or POST and copies the current answer in one locked step, under the mutex that AnswerWith and
 * TakeRequests also take.
 */
#include "support/CannedServer.h"

#include <httplib.h>
#include <utility>

namespace Testing {

CannedServer::CannedServer() : _server(std::make_unique<httplib::Server>()) {
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        const Answer answer = Record({request.method, request.path, request.get_header_value("Content-Type"),
                                      request.get_header_value("Cookie"), request.body});
        // Sleeps on a copy with the mutex released, so a slow answer holds up neither AnswerWith
        // nor TakeRequests.
        std::this_thread::sleep_for(std::chrono::milliseconds(answer.delayMs));
        response.status = answer.status;
        // Promises one byte and then fails to provide it, so the client sees the connection break
        // off.
        if (answer.hangUp)
            response.set_content_provider(1, "text/plain", [](auto, auto, auto&) { return false; });
        else
            response.set_content(answer.body, "text/plain");
    };
    _server->Get(".*", handle);
    _server->Post(".*", handle);
    _server->set_tcp_nodelay(true);
    _address = "http://127.0.0.1:" + std::to_string(_server->bind_to_any_port("127.0.0.1"));
    _listener = std::jthread([this] { _server->listen_after_bind(); });
    // Stopping a server that is not yet running would have no effect, and the destructor's join
    // could then wait forever.
    while (!_server->is_running())
        std::this_thread::yield();
}

CannedServer::~CannedServer() {
    _server->stop();
}

void CannedServer::AnswerWith(Answer answer) {
    const std::scoped_lock lock(_mutex);
    _answer = std::move(answer);
}

std::vector<CannedServer::Request> CannedServer::TakeRequests() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_requests, {});
}

CannedServer::Answer CannedServer::Record(Request request) {
    const std::scoped_lock lock(_mutex);
    _requests.push_back(std::move(request));
    return _answer;
}

} // namespace Testing
