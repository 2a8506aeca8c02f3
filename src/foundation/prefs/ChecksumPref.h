/*
 * Declares static access to the stored checksums, one getter and one setter per data set, plus a
 * call that empties them together. The class has no data members, so there is no object to create
 * or pass around, and each call works directly on the stored preferences.
 */
#pragma once

#include <string>

namespace Tessaro::Model::Pref {

/// The checksum of each of the server's data sets as last applied; empty means never received.
class ChecksumPref {
public:
    /// Empties all thirteen, so that the next begin request fetches every data set.
    static void ClearChecksum();

    // The getters return a copy by value; a string fetched earlier does not change when a setter
    // or ClearChecksum runs later.
    static std::string GetMissionChecksum();
    // Call a setter only once the data set itself has been applied, since the stored checksum
    // stands for data that is already in place.
    static void SetMissionChecksum(const std::string& checksum);
    static std::string GetGoodsChecksum();
    static void SetGoodsChecksum(const std::string& checksum);
    static std::string GetRuleChecksum();
    static void SetRuleChecksum(const std::string& checksum);
    static std::string GetTimeGoodsChecksum();
    static void SetTimeGoodsChecksum(const std::string& checksum);
    static std::string GetAllBikeChecksum();
    static void SetAllBikeChecksum(const std::string& checksum);
    static std::string GetMyBikeChecksum();
    static void SetMyBikeChecksum(const std::string& checksum);
    static std::string GetEventChecksum();
    static void SetEventChecksum(const std::string& checksum);
    static std::string GetMailBoxChecksum();
    static void SetMailBoxChecksum(const std::string& checksum);
    static std::string GetRecordChecksum();
    static void SetRecordChecksum(const std::string& checksum);
    static std::string GetHelmetChecksum();
    static void SetHelmetChecksum(const std::string& checksum);
    static std::string GetAttendChecksum();
    static void SetAttendChecksum(const std::string& checksum);
    static std::string GetCharacterChecksum();
    static void SetCharacterChecksum(const std::string& checksum);
    static std::string GetAchievementChecksum();
    static void SetAchievementChecksum(const std::string& checksum);
};

} // namespace Tessaro::Model::Pref

namespace Tessaro {
using Model::Pref::ChecksumPref;
}
