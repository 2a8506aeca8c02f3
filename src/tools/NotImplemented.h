#pragma once

#include <stdexcept>

namespace Tessaro::Tools {

/// Thrown by an operation that a tool has to declare and has no use for.
struct NotImplemented : std::logic_error {
    NotImplemented() : std::logic_error("The operation is not implemented.") {}
};

} // namespace Tessaro::Tools
