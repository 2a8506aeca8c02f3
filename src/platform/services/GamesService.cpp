/*
 * Translates the game's keys into service identifiers through a table in the application's
 * settings.
 */
#include "platform/services/GamesService.h"

#include "platform/core/Application.h"

namespace Platform {

std::optional<std::string> GamesService::IdentifierOf(const std::string& key) {
    const auto& identifiers = Use<Application>().Settings.gamesServiceIds;
    const auto entry = identifiers.find(key);
    // This refers either to the caller's key or into the settings; returning it makes a copy.
    const std::string& identifier = entry == identifiers.end() ? key : entry->second;
    if (identifier.empty()) return std::nullopt;
    return identifier;
}

} // namespace Platform
