#pragma once

#include "localserver/rules/Refusal.h"

#include <string>
#include <string_view>

namespace LocalServer {

struct Realm;

/// Answers one request with the text of its envelope, and never throws. `path` has no leading slash; `token` is empty
/// when none came. The request is one transaction, committed before this returns.
std::string Dispatch(Realm& realm, const std::string& path, const std::string& token, std::string_view body);

std::string FailureEnvelope(Code code, std::string_view message);

} // namespace LocalServer
