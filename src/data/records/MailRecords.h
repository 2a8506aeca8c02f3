/*
 * Plain records for the mailbox, in which each listed mail may carry one set of reward contents.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tessaro::Network::Model::MailBoxModel {

struct MailContent {
    // The text for `ParseRewardForm`, which needs the exact spelling, such as "GOLD_BOX".
    std::string rewardForm;
    int crank = 0;
    int gold = 0;
    std::string characterId;
    std::string boxType; ///< "MISSION" or "EVENT".
    std::string boxId;
    std::string bikeId;
};

struct MailItem {
    std::int64_t createTime = 0;
    std::string mailId;
    std::string sender;
    std::string title;
    std::string message;
    std::string mailType; ///< "REWARD"; anything else is a text mail.
    bool read = false;
    // Test for presence before reading a reward field; a mail can come without contents.
    std::optional<MailContent> contents;
    bool infinity = false; ///< Never expires.
};

struct ListReq {
    std::string lastMailId;
};

struct ListRes {
    bool hasMore = false;
    std::vector<MailItem> list;
};

struct ReadReq {
    std::string mailId;
};

} // namespace Tessaro::Network::Model::MailBoxModel
