/*
 * Makes ids that last between runs by joining the service, a position and one random secret. The
 * secret comes from the data folder, or is made and written there when the file is absent.
 */
#include "platform/services/LocalIdentity.h"

#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"

#include <fmt/core.h>

#include <random>

namespace Platform {

namespace {

std::string LoadOrMakeSecret(const std::string& fileName) {
    const DataFolder& folder = Use<DataFolder>();
    if (const auto stored = folder.Read(fileName)) return *stored;
    std::random_device chance;
    const std::string secret = fmt::format("{:08x}{:08x}{:08x}{:08x}", chance(), chance(), chance(), chance());
    try {
        folder.Write(fileName, secret);
    } catch (const StorageError& error) {
        // The fresh secret still serves this run, but the next one makes another, so the ids
        // change.
        Log::Warning(error.what());
    }
    return secret;
}

} // namespace

std::vector<LocalIdentity> MakeLocalIdentities(const std::string& service, const std::vector<std::string>& names) {
    const std::string secret = LoadOrMakeSecret(service + "-identities");
    std::vector<LocalIdentity> identities;
    // The second name for `games` gets `games-2-` and the secret, so reordering the names moves
    // the ids.
    for (const std::string& name : names)
        identities.push_back({fmt::format("{}-{}-{}", service, identities.size() + 1, secret), name});
    return identities;
}

} // namespace Platform
