/*
 * Runs the sheet writers on one folder, all of them or just the one that --only names, and reports
 * which ran. The session must have its assets before the first writer starts.
 */
#include "foundation/assets/AssetManager.h"
#include "playtest/commands/Invocation.h"
#include "playtest/sheets/Sheets.h"

#include <nlohmann/json.hpp>

namespace Playtest {

void RunSheet(Invocation& call, Json& report) {
    const std::filesystem::path folder = call.Subject("the folder for the sheets");
    const std::string only = call.Text("only");
    Session session(call.Options());
    // Loading the first scene would clear away whatever a sheet had set up.
    session.Until("the assets", [] { return static_cast<bool>(Tessaro::AssetManager::Instance()); });

    // The effects writer also needs the session's engine, so a lambda fits it to the signature
    // that the others share.
    const std::pair<std::string, std::function<void(const std::filesystem::path&)>> subjects[] = {
        {"riders", WriteRiderSheets},
        {"world", WriteWorldSheets},
        {"sprites", WriteSpriteSheets},
        {"effects", [&](const std::filesystem::path& into) { WriteEffectSheets(session.GetEngine(), into); }},
    };
    for (const auto& [name, write] : subjects) {
        if (!only.empty() && only != name) continue;
        write(folder);
        report["subjects"].push_back(name);
    }
    // The first push_back creates the key, so its absence means that --only matched no name.
    if (!report.contains("subjects")) throw std::invalid_argument("There are no sheets of " + only);
}

} // namespace Playtest
