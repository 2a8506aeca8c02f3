/*
 * Asks for the terms pages in the given language through SendWithoutReqToken; a reply without a
 * result gives false and nullopt, and one that ResetIfSignedOut handles gives no callback.
 */
#include "server/api/TermsApi.h"

#include "server/api/Reply.h"

namespace Tessaro::Network {

void TermsApi::Terms(Owner owner, const std::string& language, OnTermCompleted onCompleted) {
    const auto handle = [done = Bind(owner, onCompleted)](const Reply<TermResult>& reply) {
        if (reply.ResetIfSignedOut()) return;
        if (!reply.Result()) return done(false, std::nullopt);
        done(true, *reply.Result());
    };
    ApiSender::SendWithoutReqToken(this, TermApi, Wire::Write(Model::PrepareReq{language}),
                                   OnReply<TermResult>(handle));
}

} // namespace Tessaro::Network
