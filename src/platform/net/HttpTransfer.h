#pragma once

#include "platform/net/HttpClient.h"

#include <curl/curl.h>

namespace Platform {

/// "host:port" of an http or https address; empty for anything else.
std::string OriginOf(const std::string& url);

/// One request on its way through libcurl. Private to HttpClient.
class HttpTransfer {
public:
    enum class State { Waiting, Running, Finished };

    HttpTransfer(CURLM* multi, HttpRequest request);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer();

    /// Empty `certificates` stand for the system's. A request that cannot be sent is finished at once.
    void Start(const std::string& certificates, std::chrono::milliseconds timeOut);
    void Finish(bool succeeded);

    State GetState() const { return _state; }
    const std::string& Origin() const { return _origin; }
    bool Uses(const CURL* handle) const { return handle == _easy.get(); }
    /// Missing unless the transfer has finished well.
    const std::optional<HttpResponse>& Response() const { return _response; }

private:
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* received);

    bool IsSendable() const;
    void DescribeRequest();
    void DescribeConnection(const std::string& certificates, std::chrono::milliseconds timeOut);

    CURLM* _multi;
    HttpRequest _request;
    std::string _origin;
    std::string _received;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), curl_easy_cleanup};
    std::optional<HttpResponse> _response;
    State _state = State::Waiting;
};

} // namespace Platform
