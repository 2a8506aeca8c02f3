#pragma once

#include <string>

namespace Tessaro {

// For ids, which are ASCII; independent of the locale.

inline std::string LowerCase(std::string id) {
    for (char& letter : id)
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    return id;
}

inline std::string UpperCase(std::string id) {
    for (char& letter : id)
        if (letter >= 'a' && letter <= 'z') letter -= 'a' - 'A';
    return id;
}

} // namespace Tessaro
