#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace Testing {

/// A plain HTTP server on loopback that records what it is sent and answers with the texts it was given.
class CannedServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string contentType;
        std::string cookie;
        std::string body;
    };

    struct Answer {
        std::string body;
        int status = 200;
        int delayMs = 0;
        bool hangUp = false; ///< Drops the connection in place of the body.
    };

    CannedServer();
    ~CannedServer();

    /// "http://127.0.0.1:PORT"
    const std::string& Address() const { return _address; }

    /// The answer to every request from now on.
    void AnswerWith(Answer answer);
    /// Hands over the requests so far and forgets them.
    std::vector<Request> TakeRequests();

private:
    Answer Record(Request request);

    std::mutex _mutex;
    Answer _answer;
    std::vector<Request> _requests;
    std::string _address;
    std::unique_ptr<httplib::Server> _server;
    std::jthread _listener;
};

} // namespace Testing
