#pragma once

#include <string>
#include <vector>

namespace Platform {

/// Someone whom a local sign-in service offers to be.
struct LocalIdentity {
    std::string id;
    std::string name;
};

/// One identity for each name. The server takes an id as proof, so the ids are random; they are made on first use and
/// kept in the data folder under the service's name.
std::vector<LocalIdentity> MakeLocalIdentities(const std::string& service, const std::vector<std::string>& names);

} // namespace Platform
