/*
 * Sends the two requests that bring the player's data up to date and applies their replies. Begin
 * describes the device and sends the checksums; Start then either leaves a notice for the splash
 * screen or applies the sets and starts the clock. Sync asks for a single set and passes the reply
 * to DataSets. Both apply their data inside RunsThrough, before the callback is called.
 */
#include "server/api/MainApi.h"

#include "data/CTime.h"
#include "foundation/CDebug.h"
#include "foundation/prefs/NetworkInfoPref.h"
#include "platform/core/Application.h"
#include "server/DeviceIdentity.h"
#include "server/api/DataSets.h"
#include "server/api/Reply.h"
#include "server/startup/SplashModelManager.h"

namespace Tessaro::Network {
namespace {

using namespace MainModel;

BeginReq BeginRequest(const Checksum& checksum) {
    const Application& app = Use<Application>();
    return {.region = app.Device.region,
            .language = DeviceIdentity::LanguageName(),
            .pushToken = NetworkInfoPref::GetPushToken(),
            .osType = DeviceIdentity::IsIPhone() ? "i" : "a",
            .osVersion = DeviceIdentity::AndroidVersion().value_or("0"),
            .appVersion = app.Settings.appVersion,
            .device = app.Device.model,
            .checksum = checksum};
}

// Only the first checksum found is sent: with those of the owned bikes and the helmets both given,
// the request names the bikes alone. What counts is that a checksum is present, not what it
// contains.
std::optional<Wire::OneField> SyncRequest(const Checksum& checksum) {
    if (checksum.goodsChecksum) return {{"goodsChecksum", *checksum.goodsChecksum}};
    if (checksum.myBikeChecksum) return {{"myBikeChecksum", *checksum.myBikeChecksum}};
    if (checksum.characterChecksum) return {{"characterChecksum", *checksum.characterChecksum}};
    if (checksum.helmetChecksum) return {{"helmetChecksum", *checksum.helmetChecksum}};
    return std::nullopt;
}

void RecordMaintenance(const ServerCheck& notice) {
    const auto splash = SplashModelManager::Instance();
    // Without a splash manager the notice is only logged, and Begin still reports success.
    if (!splash) return CDebug::LogError("serverCheck but SplashModelManager is not exists");
    splash->serverBlock = true;
    splash->serverMessage = notice.message;
}

void RecordForcedUpdate(const UpdateData& notice) {
    const auto splash = SplashModelManager::Instance();
    if (!splash) return CDebug::LogError("UpdateData but SplashModelManager is not exists");
    splash->forceUpdate = true;
    splash->updateLink = notice.link;
    splash->updateMessage = notice.message;
}

void Start(const BeginRes& begun) {
    // Maintenance wins when a forced update comes with it. Either notice returns before the clock
    // is set.
    if (begun.serverCheck) return RecordMaintenance(*begun.serverCheck);
    if (begun.update) return RecordForcedUpdate(*begun.update);
    if (begun.syncData) DataSets::ApplyBegin(*begun.syncData);
    // The clock comes after the data, so an exception while the sets are applied leaves it as it
    // was. A reply without sets still sets it.
    CTime::Instance().SetInitTime(begun.currentTime);
}

/// The caller waits for its callback, so an exception has to become a failure.
bool RunsThrough(auto step) {
    bool finished = false;
    Guarded(Place::current(), [&] {
        step();
        // Reached only when the step has returned normally; an exception leaves the flag false.
        finished = true;
    });
    return finished;
}

} // namespace

void MainApi::Begin(Owner owner, const Checksum& checksum, OnCompleted onCompleted) {
    const auto handle = [done = Bind(owner, onCompleted)](const Reply<BeginRes>& reply) {
        if (reply.ResetIfSignedOut()) return;
        done(reply.Result() && RunsThrough([&] { Start(*reply.Result()); }));
    };
    ApiSender::Send(this, "main/begin", Wire::Write(BeginRequest(checksum)), OnReply<BeginRes>(handle));
}

void MainApi::Sync(Owner owner, const Checksum& checksum, OnCompleted onCompleted) {
    const auto request = SyncRequest(checksum);
    // The callback is not called in this case, so a caller has to give at least one of the four
    // checksums that SyncRequest knows.
    if (!request) return CDebug::LogError("Not support checksum");
    const auto handle = [done = Bind(owner, onCompleted)](const Reply<SyncData>& reply) {
        if (reply.ResetIfSignedOut()) return;
        if (reply.ParseError()) CDebug::Log("Failed!!");
        // A code 0 without a result is a success with nothing to apply; a refusal or a lost or
        // unreadable reply reports false.
        if (!reply.Result()) return done(reply.Succeeded());
        done(RunsThrough([&] { DataSets::ApplySync(*reply.Result()); }));
    };
    ApiSender::Send(this, "main/sync", Wire::Write(*request), OnReply<SyncData>(handle));
}

} // namespace Tessaro::Network
