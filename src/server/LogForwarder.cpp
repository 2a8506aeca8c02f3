#include "server/LogForwarder.h"

#include "foundation/prefs/TessaroPref.h"
#include "platform/core/Application.h"
#include "platform/core/LogFeed.h"
#include "platform/net/JsonFields.h"
#include "server/UserDataManager.h"
#include "server/api/ApiSender.h"
#include "server/api/Credentials.h"

namespace Tessaro::Scripts::Utils {

void MapFields(auto& map, const VardoParam& it) {
    map("projectName", it.projectName)("projectVersion", it.projectVersion)("body", it.body);
    map("osType", it.osType)("osVersion", it.osVersion)("device", it.device)("nickName", it.nickName);
}

void LogForwarder::OnCreate() {
    GetNode().KeepAcrossScenes();
    GetNode().SetName("LogForwarder");
}

void LogForwarder::OnActivate() {
    Use<LogFeed>().Message.Subscribe(
        WhileActive(), [this](const LogEntry& entry) { HandleLog(entry.text, entry.place, entry.level); });
}

void LogForwarder::HandleLog(const std::string& logString, const std::string& stackTrace, LogLevel type) {
    if (type != LogLevel::Error && type != LogLevel::Exception) return;
    VardoParam data{.projectName = ProjectName,
                    .projectVersion = Use<Application>().Settings.appVersion,
                    .body = Network::MaskCredentials(logString) + ", " + stackTrace,
                    .nickName = TessaroPref::getNickName()};
    if (const auto user = UserDataManager::Instance()) {
        data.osType = user->OsType;
        data.osVersion = user->OsVersion;
        data.device = user->Device;
    }
    Send(data);
}

void LogForwarder::Send(const VardoParam& data) {
    const std::string& collector = Use<Application>().Settings.collectorAddress;
    if (collector.empty()) return;
    Use<HttpClient>().Send(this,
                           {collector + "/_store", {Network::ApiSender::ContentType}, ToJsonText(WriteJson(data))}, {});
}

} // namespace Tessaro::Scripts::Utils
