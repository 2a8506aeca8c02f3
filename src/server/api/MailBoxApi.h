/*
 * Declares the mail requests as an interface and the class that sends them, so that a caller can
 * work with the interface alone. Each call answers through its callback, except on code 501: that
 * resets the game and the callback is not called.
 */
#pragma once

#include "data/models/ModelsFwd.h"
#include "foundation/Prelude.h"

#include <optional>

namespace Tessaro::Network {

/// The player's mail, which only the server keeps.
class IMailBoxApi : public Object {
public:
    using OnListCompleted = std::function<void(bool success, const ModelList<MailBoxModel>& models, bool hasMore)>;
    using OnCommonCompleted = std::function<void(bool success)>;
    using OnDeleteCompleted = std::function<void(bool success)>;

    /// The page after `lastMailId`, or the first page without one.
    virtual void List(Owner owner, const std::optional<std::string>& lastMailId, OnListCompleted onCompleted) = 0;
    // True means that the server answered with code 0. Models that the caller already holds are
    // not changed, neither here nor by Delete.
    virtual void Read(Owner owner, const std::string& mailId, OnCommonCompleted onCompleted) = 0;
    virtual void Delete(Owner owner, const std::string& mailId, OnDeleteCompleted onCompleted) = 0;
};

class MailBoxApi final : public IMailBoxApi {
public:
    static constexpr std::string_view ListApi = "mailbox/list";
    static constexpr std::string_view ReadApi = "mailbox/read";
    // A deletion goes out with the same kind of body as a read, so only the path tells the two
    // apart.
    static constexpr std::string_view DeleteApi = "mailbox/delete";

    void List(Owner owner, const std::optional<std::string>& lastMailId, OnListCompleted onCompleted) override;
    void Read(Owner owner, const std::string& mailId, OnCommonCompleted onCompleted) override;
    void Delete(Owner owner, const std::string& mailId, OnDeleteCompleted onCompleted) override;
};

} // namespace Tessaro::Network
