/*
 * Reads and writes the start notices as JSON in the data folder, with the keys named in MapFields.
 */
#include "localserver/storage/Notices.h"

#include "localserver/rules/RewardFields.h"
#include "localserver/storage/Files.h"

namespace LocalServer {

constexpr const char* NoticesFile = "notices.json";

void MapFields(auto& map, Is<UpdateNotice> auto& it) {
    map("message", it.message)("link", it.link);
}

void MapFields(auto& map, Is<Notices> auto& it) {
    map("maintenance", it.maintenance)("update", it.update);
}

Notices Notices::Load(const std::filesystem::path& dataFolder) {
    const auto text = ReadWholeFile(dataFolder / NoticesFile);
    // No file means that neither notice is set.
    if (!text) return {};
    try {
        return Platform::JsonAs<Notices>(Platform::ParseUntrustedJson(*text));
    } catch (const Platform::JsonMismatch& mismatch) {
        // Someone editing by hand needs to know which file is wrong, so its name goes before the
        // mismatch. Only a JsonMismatch is reworded; other exceptions pass through.
        throw std::runtime_error(std::string(NoticesFile) + ": " + mismatch.what());
    }
}

void Notices::Save(const std::filesystem::path& dataFolder) const {
    WritePrivateFile(dataFolder / NoticesFile, Platform::ToJsonText(Platform::WriteJson(*this)));
}

} // namespace LocalServer
