#include "server/api/CommonApi.h"

#include "data/records/AccountRecords.h"
#include "foundation/CDebug.h"
#include "foundation/prefs/NetworkInfoPref.h"
#include "foundation/prefs/TessaroPref.h"
#include "server/api/AesEncrypt.h"
#include "server/api/Credentials.h"
#include "server/api/Reply.h"

namespace Tessaro::Network {
namespace {

using namespace Model;

bool StoreLoginKey(const std::optional<std::string>& encrypted) {
    try {
        if (!encrypted) throw std::invalid_argument("The reply has no key");
        NetworkInfoPref::SetLoginKey(encrypted->empty() ? "" : AesEncrypt::Decrypt(*encrypted));
        return true;
    } catch (const std::exception& error) {
        CDebug::LogError(fmt::format("[prepare decryt error], errorMessge : {}", error.what()));
        return false;
    }
}

/// Without a usable token every later request would go unanswered, so the sign-in has failed.
bool StoreToken(const std::string& token) {
    if (!IsCookieSafe(token)) return false;
    NetworkInfoPref::SetReqToken(token);
    return true;
}

void MarkTutorialsDone(const std::vector<std::string>& tutorials) {
    for (const std::string& id : tutorials) {
        if (id == "T01") TessaroPref::SetBasicTutorial();
        if (id == "T02") TessaroPref::SetTutorial();
        if (id == "T03") TessaroPref::SetMyBikeTutorial();
    }
}

/// The two ways of making an account differ only in their request.
void SignUp(Owner client, std::string_view path, const auto& request,
            Callback<UserResponse, const std::optional<std::string>&> done) {
    const auto handle = [path, nickName = request.nickName, done](const Reply<JoinRes>& reply) {
        reply.LogRefusal(fmt::format("[{}][{}] : ", path, nickName));
        if (reply.ResetIfSignedOut()) return;
        if (reply.Result() && StoreToken(reply.Result()->reqToken)) return done(UserResponse::Success, nickName);
        if (reply.HasCode(ResponseCode::NicknameTaken)) return done(UserResponse::DupNickname, std::nullopt);
        if (reply.HasCode(ResponseCode::NicknameRefused)) return done(UserResponse::InvalidName, std::nullopt);
        done(UserResponse::UnknownError, std::nullopt);
    };
    ApiSender::SendWithoutReqToken(client, path, Wire::Write(request), OnReply<JoinRes>(handle));
}

} // namespace

void CommonApi::Prepare(Owner owner, const std::string& language, OnPrepareCompleted onCompleted) {
    const auto handle = [done = Bind(owner, onCompleted)](const Reply<PrepareRes>& reply) {
        if (!reply.ResetIfSignedOut()) done(reply.Result() && StoreLoginKey(reply.Result()->key));
    };
    ApiSender::SendWithoutReqToken(this, "user/prepare", Wire::Write(PrepareReq{language}),
                                   OnReply<PrepareRes>(handle));
}

void CommonApi::Login(Owner owner, ProviderType providerType, const std::string& providerId,
                      OnLoginCompleted onCompleted) {
    const auto handle = [done = Bind(owner, onCompleted)](const Reply<LoginRes>& reply) {
        if (reply.ResetIfSignedOut()) return;
        const LoginRes* result = reply.Result();
        if (result && result->doJoin) return done(true, true, std::nullopt);
        if (!result || !StoreToken(result->reqToken)) return done(false, false, std::nullopt);
        MarkTutorialsDone(result->tutorials);
        done(true, false, result->nickName);
    };
    const LoginReq request{static_cast<int>(providerType), providerId, NetworkInfoPref::GetLoginKey()};
    ApiSender::SendWithoutReqToken(this, "user/login", Wire::Write(request), OnReply<LoginRes>(handle));
}

void CommonApi::GuestLogin(Owner owner, const std::string& nickName, OnGuestCompleted onCompleted) {
    SignUp(this, "user/guestLogin", GuestLoginReq{nickName, NetworkInfoPref::GetLoginKey()}, Bind(owner, onCompleted));
}

void CommonApi::Join(Owner owner, ProviderType providerType, const std::string& providerId, const std::string& nickname,
                     OnJoinCompleted onCompleted) {
    const JoinReq request{static_cast<int>(providerType), providerId, nickname, NetworkInfoPref::GetLoginKey()};
    SignUp(this, "user/join", request, Bind(owner, onCompleted));
}

void CommonApi::ConnectProvider(Owner owner, ProviderType providerType, const std::string& providerId,
                                OnProviderCompleted onCompleted) {
    const auto handle = [done = Bind(owner, onCompleted)](const Reply<ProviderRes>& reply) {
        reply.ResetIfSignedOut();
        const ProviderRes* holder = reply.Result();
        if (!holder || !holder->exist) return done(holder != nullptr, false, std::nullopt);
        done(true, true, AccountInfo{ProviderType::None, holder->gold, holder->crank, holder->bikeCount, holder->days});
    };
    const ProviderReq request{static_cast<int>(providerType), providerId};
    ApiSender::Send(this, ConnectApi, Wire::Write(request), OnReply<ProviderRes>(handle));
}

void CommonApi::ConnectProvider(Owner owner, ProviderType providerType, const std::string& providerId, bool enforce,
                                OnLeaveCompleted onCompleted) {
    const EnforceProviderReq request{providerId, static_cast<int>(providerType), enforce};
    ApiSender::Send(this, ConnectApi, Wire::Write(request), ReportSuccess(Bind(owner, onCompleted)));
}

void CommonApi::DisconnectProvider(Owner owner, ProviderType providerType, const std::string& providerId,
                                   OnLeaveCompleted onCompleted) {
    const ProviderReq request{static_cast<int>(providerType), providerId};
    ApiSender::Send(this, DisconnectApi, Wire::Write(request), ReportSuccess(Bind(owner, onCompleted)));
}

void CommonApi::Leave(Owner owner, OnLeaveCompleted onCompleted) {
    ApiSender::Send(this, LeaveApi, Wire::Write(Wire::Empty{}), ReportSuccess(Bind(owner, onCompleted)));
}

} // namespace Tessaro::Network
