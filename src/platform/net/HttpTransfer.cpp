/*
 * Carries one request through a libcurl easy handle, from waiting through running to finished.
 * Start checks the request, sets the options and adds the handle to the shared multi handle.
 * Receive collects the body while libcurl runs, and Finish moves it into the response and detaches
 * the handle. OriginOf reduces an address to host and port, by which the client queues requests
 * and finds certificates.
 */
#include "platform/net/HttpTransfer.h"

#include "platform/core/Application.h"

#include <algorithm>

namespace Platform {
namespace {

constexpr std::size_t MaxResponseBytes = 16 << 20;
constexpr long ConnectSeconds = 8;

// The flag fills in the scheme's port when the address names none, so https gives 443. libcurl
// allocates the text, hence the owner that frees it after the copy.
std::string PartOf(CURLU* url, CURLUPart which) {
    char* text = nullptr;
    if (curl_url_get(url, which, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) return {};
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
    return text;
}

// The colon closes the host name, so "localhost.test:80" does not match.
bool IsLoopback(std::string_view origin) {
    return origin.starts_with("127.0.0.1:") || origin.starts_with("localhost:");
}

} // namespace

std::string OriginOf(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    if (!IsWebUrl(url) || curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
    return PartOf(parts.get(), CURLUPART_HOST) + ':' + PartOf(parts.get(), CURLUPART_PORT);
}

// The origin is read from _request, not from the moved parameter, so _request must stay declared
// before _origin.
HttpTransfer::HttpTransfer(CURLM* multi, HttpRequest request)
    : _multi(multi), _request(std::move(request)), _origin(OriginOf(_request.url)) {}

// A running handle has to leave the multi handle before the members are destroyed and _easy is
// cleaned up.
HttpTransfer::~HttpTransfer() {
    if (_state == State::Running) Finish(false);
}

void HttpTransfer::Start(const std::string& certificates, std::chrono::milliseconds timeOut) {
    if (!IsSendable()) return Finish(false);
    DescribeRequest();
    DescribeConnection(certificates, timeOut);
    if (curl_multi_add_handle(_multi, _easy.get()) != CURLM_OK) return Finish(false);
    _state = State::Running;
}

// Success means that an answer arrived, whatever its status: a 404 has a response too. A failure
// leaves the response missing and drops any partial body.
void HttpTransfer::Finish(bool succeeded) {
    if (succeeded) {
        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        _response = HttpResponse{static_cast<int>(status), std::move(_received)};
    }
    if (_state == State::Running) curl_multi_remove_handle(_multi, _easy.get());
    _state = State::Finished;
}

std::size_t HttpTransfer::Receive(char* bytes, std::size_t, std::size_t count, void* received) {
    std::string& body = *static_cast<std::string*>(received);
    // Taking fewer bytes than offered makes libcurl abort the transfer, which then ends as failed.
    // A body of exactly 16 MiB still passes.
    if (body.size() + count > MaxResponseBytes) return 0;
    body.append(bytes, count);
    return count;
}

// A line break inside a header would begin another header line in the request.
bool HttpTransfer::IsSendable() const {
    const auto breaksLine = [](const std::string& header) { return header.find_first_of("\r\n") != header.npos; };
    return _easy && !_origin.empty() && std::ranges::none_of(_request.headers, breaksLine);
}

void HttpTransfer::DescribeRequest() {
    CURL* easy = _easy.get();
    curl_easy_setopt(easy, CURLOPT_URL, _request.url.c_str());
    // Appending returns the head of the list, so ownership is released first; otherwise reset
    // would free the list just extended.
    for (const std::string& header : _request.headers)
        _headers.reset(curl_slist_append(_headers.release(), header.c_str()));
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, _headers.get());
    // libcurl keeps a pointer to the body and does not copy it, so _request must live as long as
    // the transfer. The explicit size lets the body contain zero bytes.
    if (_request.body) {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(_request.body->size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, _request.body->data());
    }
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &_received);
}

void HttpTransfer::DescribeConnection(const std::string& certificates, std::chrono::milliseconds timeOut) {
    CURL* easy = _easy.get();
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, ConnectSeconds);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeOut.count()));
    // When a reused connection dies, libcurl sends the request again, and a purchase could be made twice.
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    // An empty proxy also overrides the proxy settings from the environment, so local requests go
    // direct.
    if (IsLoopback(_origin)) curl_easy_setopt(easy, CURLOPT_PROXY, "");

    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (certificates.empty()) return;
    curl_blob blob{const_cast<char*>(certificates.data()), certificates.size(), CURL_BLOB_COPY};
    curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
    // Without this the default certificate directory would still count beside the given
    // certificates.
    curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
}

} // namespace Platform
