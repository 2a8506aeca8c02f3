#pragma once

#include <map>
#include <string>

namespace Platform {

/// What differs from build to build. The app fills it from the CMake cache; Use<Application>().Settings holds it.
struct BuildSettings {
    std::string appVersion = "1.0.0";
    /// The operating system that the platform reports itself as.
    std::string osType = "Android";

    /// Ends in "/". When empty, the app starts the local server and puts that one's address here.
    std::string serverAddress;
    /// A PEM file with the certificates that vouch for the server; the system's when empty.
    std::string caFile;
    /// The text whose first 16 bytes decrypt the login key.
    std::string apiKey = "0123456789abcdef";
    std::string defaultLoginKey = "qwmrtzpn";

    /// Error lines are forwarded only when this is set.
    std::string collectorAddress;
    std::string storeLink;
    std::string helpDeskLink;

    std::string adsAppId;
    std::string adsUnitId;
    /// Separated by commas.
    std::string adsTestDevices;
    /// The games service's identifier for a leaderboard or achievement key; a key that is not listed is its own.
    std::map<std::string, std::string> gamesServiceIds;
};

} // namespace Platform
