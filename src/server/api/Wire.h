#pragma once

#include "data/records/CodeResponse.h"

#include <string_view>

/// Records to JSON and back. Wire.cpp holds every key, and lists the records that these two are compiled for.
namespace Tessaro::Network::Wire {

/// A request without fields, or the result of an operation that returns nothing.
struct Empty {};

template <class Request>
std::string Write(const Request& request);

/// Throws std::runtime_error when the text is not JSON or has the wrong shape; the error quotes none of it.
template <class Result>
Model::CodeResponse<Result> Read(std::string_view text);

/// A request with a single key.
struct OneField {
    const char* key;
    std::string value;
};

} // namespace Tessaro::Network::Wire
