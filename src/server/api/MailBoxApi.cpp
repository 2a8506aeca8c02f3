/*
 * Lists, reads and deletes the player's mail on the server. List turns the items of a reply into
 * models and passes them to the callback without keeping them, while Read and Delete share
 * ReportMailChange, which reports only whether the code was 0.
 */
#include "server/api/MailBoxApi.h"

#include "data/models/MailBoxModel.h"
#include "data/records/MailRecords.h"
#include "server/api/Reply.h"

namespace Tessaro::Network {
namespace {

namespace Mail = Model::MailBoxModel;

HttpClient::Handler ReportMailChange(Callback<bool> done) {
    return OnReply([done](const Reply<>& reply) {
        if (reply.ResetIfSignedOut()) return;
        // Reading and deleting log a refusal with the same prefix, so the prefix does not tell
        // which of them failed.
        reply.LogRefusal("Read Error : ");
        done(reply.Succeeded());
    });
}

} // namespace

void MailBoxApi::List(Owner owner, const std::optional<std::string>& lastMailId, OnListCompleted onCompleted) {
    const auto handle = [done = Bind(owner, onCompleted)](const Reply<Mail::ListRes>& reply) {
        if (reply.ResetIfSignedOut()) return;
        reply.LogRefusal("mailbox/list : ");
        // A lost reply, an unreadable text, a refusal and a code 0 without a result all give an
        // empty page with nothing more to load.
        if (!reply.Result()) return done(false, {}, false);
        ModelList<Tessaro::MailBoxModel> models;
        for (const Mail::MailItem& item : reply.Result()->list)
            models.push_back(Tessaro::MailBoxModel::From(item));
        done(true, models, reply.Result()->hasMore);
    };
    // For the first page the empty request is sent, not a ListReq with an empty id.
    const std::string request = lastMailId ? Wire::Write(Mail::ListReq{*lastMailId}) : Wire::Write(Wire::Empty{});
    ApiSender::Send(this, ListApi, request, OnReply<Mail::ListRes>(handle));
}

void MailBoxApi::Read(Owner owner, const std::string& mailId, OnCommonCompleted onCompleted) {
    ApiSender::Send(this, ReadApi, Wire::Write(Mail::ReadReq{mailId}), ReportMailChange(Bind(owner, onCompleted)));
}

void MailBoxApi::Delete(Owner owner, const std::string& mailId, OnDeleteCompleted onCompleted) {
    ApiSender::Send(this, DeleteApi, Wire::Write(Mail::ReadReq{mailId}), ReportMailChange(Bind(owner, onCompleted)));
}

} // namespace Tessaro::Network
