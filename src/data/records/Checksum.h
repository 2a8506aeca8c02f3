#pragma once

#include <optional>
#include <string>

namespace Tessaro::Network {

/// The stored checksum of each data set. Empty text means "never received", which makes the server send the set; an
/// absent one means that the set is not being asked about.
struct Checksum {
    std::optional<std::string> achievementChecksum;
    std::optional<std::string> allBikeChecksum;
    std::optional<std::string> characterChecksum;
    std::optional<std::string> goodsChecksum;
    std::optional<std::string> helmetChecksum;
    std::optional<std::string> mailBoxChecksum;
    std::optional<std::string> missionChecksum;
    std::optional<std::string> myBikeChecksum;
    std::optional<std::string> recordChecksum;
    std::optional<std::string> ruleChecksum;
    std::optional<std::string> timeGoodsChecksum;
    std::optional<std::string> eventChecksum;
    std::optional<std::string> attendChecksum;
};

} // namespace Tessaro::Network
