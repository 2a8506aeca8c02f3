/*
 * Runs an HTTPS server on loopback that hands posted requests to Dispatch and serves two content
 * folders. The constructor's order matters: certificate, socket settings and routes come first,
 * then Bind settles the port so that the base address is known, and only then does Listen start
 * the answering thread. The destructor stops the loop; the listener thread, declared last and so
 * destroyed first, is then joined while the server and realm still exist.
 */
#include "localserver/Server.h"

#include "localserver/Dispatcher.h"
#include "localserver/Realm.h"
#include "localserver/storage/Certificate.h"
#include "localserver/storage/Files.h"

#include <charconv>
#include <fmt/core.h>
#include <future>
#include <httplib.h>

namespace LocalServer {
namespace {

constexpr const char* Loopback = "127.0.0.1";
constexpr const char* JsonType = "application/json; charset=UTF-8";
constexpr const char* LastPortFile = "port";
constexpr std::size_t MaxRequestBytes = 64 * 1024;

std::string TokenOf(const httplib::Request& request) {
    constexpr std::string_view Name = "reqToken=";
    std::istringstream cookies(request.get_header_value("Cookie"));
    // From "a=1; reqToken=abc" the first turn reads "a=1", then the space is skipped and the
    // second turn returns "abc". Without such a cookie the token is empty.
    for (std::string cookie; std::getline(cookies >> std::ws, cookie, ';');)
        if (cookie.starts_with(Name)) return cookie.substr(Name.size());
    return {};
}

/// The library's default would let a second server share the port and take half of the requests.
void ReuseAddressOnly(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

int LastPort(const std::filesystem::path& dataFolder) {
    const std::string text = ReadWholeFile(dataFolder / LastPortFile).value_or("");
    // Stays 0, meaning no remembered port, when the file is missing, does not start with a number
    // or holds one above 65535, since from_chars leaves the value alone on failure.
    std::uint16_t port = 0;
    std::from_chars(text.data(), text.data() + text.size(), port);
    return port;
}

} // namespace

Server::Server(Options options) : _realm(std::make_unique<Realm>(std::move(options))) {
    const Certificate certificate = Certificate::LoadOrCreate(_realm->options.dataFolder);
    _certificatePem = certificate.pem;
    _http = std::make_unique<httplib::SSLServer>(certificate.file.c_str(), certificate.keyFile.c_str());
    _http->set_tcp_nodelay(true);
    _http->set_socket_options(ReuseAddressOnly);
    _http->set_payload_max_length(MaxRequestBytes);
    _http->set_keep_alive_max_count(1); // An idle connection would hold up the server's stop.
    AddRoutes();
    _realm->baseAddress = fmt::format("https://{}:{}/", Loopback, Bind());
    Listen();
}

Server::~Server() {
    _http->stop();
}

const std::string& Server::BaseAddress() const {
    return _realm->baseAddress;
}

void Server::AddRoutes() {
    // The capture leaves out the leading slash, as Dispatch expects: "/item/playBox/open" arrives
    // as "item/playBox/open".
    _http->Post(R"(/([A-Za-z/]{1,64}))", [this](const httplib::Request& request, httplib::Response& response) {
        response.set_content(Dispatch(*_realm, request.matches[1], TokenOf(request), request.body), JsonType);
    });
    // Covers requests that fail before they reach Dispatch, such as a path that matches no route,
    // so that they get an envelope too.
    _http->set_error_handler([](const httplib::Request&, httplib::Response& response) {
        response.set_content(FailureEnvelope(Code::BadRequest, "The request was not understood."), JsonType);
    });
    _http->set_file_extension_and_mimetype_mapping("html", "text/html; charset=UTF-8");
    for (const std::string folder : {"pages", "pictures"})
        _http->set_mount_point("/" + folder, (_realm->options.contentFolder / folder).string());
}

int Server::Bind() {
    const Options& options = _realm->options;
    const int wanted = options.port != 0 ? options.port : LastPort(options.dataFolder);
    if (wanted != 0 && _http->bind_to_port(Loopback, wanted)) return wanted;
    // A port that was asked for must be had, whereas a remembered one that is taken falls through
    // to any free port.
    if (options.port != 0) throw std::runtime_error("Cannot listen on port " + std::to_string(options.port));

    const int port = _http->bind_to_any_port(Loopback);
    if (port < 0) throw std::runtime_error("Cannot listen on any port");
    WritePrivateFile(options.dataFolder / LastPortFile, std::to_string(port));
    return port;
}

void Server::Listen() {
    // The future tells when the loop has ended, which lets the wait below tell a failed start from
    // a slow one.
    std::packaged_task<bool()> listen([this] { return _http->listen_after_bind(); });
    const std::future<bool> ended = listen.get_future();
    _listener = std::jthread(std::move(listen));
    // A stop that came before the loop was running would be lost.
    while (!_http->is_running())
        if (ended.wait_for(std::chrono::milliseconds(1)) == std::future_status::ready)
            throw std::runtime_error("The local server stopped at once");
}

} // namespace LocalServer
