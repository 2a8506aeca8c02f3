#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Platform {

/// Keeps the order of keys. Only declared here; a file that reads values includes <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;

} // namespace Platform
