#pragma once

#include <string>
#include <string_view>

namespace LocalServer {

/// A text in both of the game's languages.
struct Text {
    std::string english;
    std::string korean;

    /// `language` is "english" or "korean".
    const std::string& In(std::string_view language) const { return language == "korean" ? korean : english; }
};

namespace Form {
constexpr std::string_view Gold = "GOLD";
constexpr std::string_view Crank = "CRANK";
constexpr std::string_view Bike = "BIKE";
constexpr std::string_view Character = "CHARACTER";
} // namespace Form

/// One thing to be won, in the shape in which mail and the calendar show it.
struct Reward {
    std::string rewardForm; ///< One of `Form`, or the look of a box, such as "SILVER_BOX".
    int crank = 0;
    int gold = 0;
    std::string characterId;
    std::string boxType; ///< "MISSION" or "EVENT".
    std::string boxId;   ///< Names the box's table of prizes.
    std::string bikeId;

    bool IsBox() const { return rewardForm.ends_with("_BOX"); }
};

/// What a mail says.
struct Letter {
    Text title;
    Text message;
};

} // namespace LocalServer
