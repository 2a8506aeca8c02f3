#pragma once

#include "data/models/RewardForm.h"
#include "foundation/Prelude.h"

#include <cstdint>
#include <string>
#include <variant>

namespace Tessaro::Network::Model::MailBoxModel {
struct MailItem;
}

namespace Tessaro::Scripts::Model {

enum class MailType { Reward, Text };

/// Where a mailed box came from.
enum class BoxType { None = -1, Mission, Event };

/// One mail. Mail is never stored on the device: it lives as long as the list that shows it.
struct MailBoxModel {
    /// The amount of crank or gold, or the id of a bike or a rider; nothing for the other forms.
    using Payload = std::variant<std::monostate, int, std::string>;

    /// The client's form of a mail from the server. A reward that is missing or unknown has the form `None`.
    static std::shared_ptr<MailBoxModel> From(const Network::Model::MailBoxModel::MailItem& item);

    std::string MailId;
    Observable<bool> Read;
    std::string Sender;
    std::string Title;
    std::string Message;
    Model::MailType MailType = Model::MailType::Text;
    std::int64_t CreateTime = 0; ///< Milliseconds of server time.
    Model::RewardForm RewardForm = Model::RewardForm::None;
    Model::BoxType BoxType = Model::BoxType::None;
    std::string BoxId = "-1";
    Payload Contents;
    bool BoxOpened = false; ///< The reward has been claimed.
    bool Infinity = false;  ///< Never expires.
};

} // namespace Tessaro::Scripts::Model
