#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace LocalServer {

struct UpdateNotice {
    std::string message;
    std::string link;
};

/// The two switches that stop a game at its start. They lie in "notices.json" in the data folder, which is read for
/// every start of a game, so they can be thrown by hand while the server runs:
///
///     {"maintenance": "Back at noon.", "update": {"message": "Please update.", "link": "https://…"}}
struct Notices {
    std::optional<std::string> maintenance;
    std::optional<UpdateNotice> update;

    static Notices Load(const std::filesystem::path& dataFolder);
    void Save(const std::filesystem::path& dataFolder) const;
};

} // namespace LocalServer
