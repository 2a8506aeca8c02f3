#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace Fuzzing {

/// Ends the run as a crash does, so that the input is kept.
[[noreturn]] inline void Fail(std::string_view what) {
    std::fprintf(stderr, "Finding: %s\n", std::string(what).c_str());
    std::abort();
}

inline void Check(bool holds, std::string_view otherwise) {
    if (!holds) Fail(otherwise);
}

/// Takes from `text` what stands before the first `separator`, and the separator.
inline std::string TakeUntil(std::string_view& text, char separator) {
    const std::string head(text.substr(0, text.find(separator)));
    text.remove_prefix(std::min(text.size(), head.size() + 1));
    return head;
}

} // namespace Fuzzing
