#include "server/api/ApiSender.h"

#include "foundation/CDebug.h"
#include "foundation/prefs/NetworkInfoPref.h"
#include "server/api/Credentials.h"

#include <fmt/core.h>

namespace Tessaro::Network {
namespace {

HttpRequest PostOf(std::string_view apiName, const std::string& body) {
    return {NetworkInfoPref::BaseURL().append(apiName), {ApiSender::ContentType}, body};
}

} // namespace

void ApiSender::Send(Owner owner, std::string_view apiName, const std::optional<std::string>& data,
                     HttpClient::Handler callback) {
    const std::string token = NetworkInfoPref::GetReqToken().value_or("");
    if (token.empty()) return;
    HttpClient& http = Use<HttpClient>();
    if (!http.IsReachable()) return Callback<const std::optional<HttpResponse>&>(owner, callback)(std::nullopt);

    if (data) LogTraffic(fmt::format("Send : [{}] {}", apiName, *data));
    HttpRequest request = PostOf(apiName, data.value_or("{}"));
    request.headers.push_back("Cookie: reqToken=" + token);
    http.Send(owner, std::move(request), std::move(callback));
}

void ApiSender::SendWithoutReqToken(Owner owner, std::string_view apiName, const std::string& data,
                                    HttpClient::Handler callback) {
    LogTraffic("SendWithoutReqToken : " + data);
    Use<HttpClient>().Send(owner, PostOf(apiName, data), std::move(callback));
}

void ApiSender::LogTraffic(const std::string& line) {
    if (CDebug::IsOn()) CDebug::Log(MaskCredentials(line));
}

} // namespace Tessaro::Network
