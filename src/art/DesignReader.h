/*
 * Copies named values from a JSON object into variables, and lets the variable's type choose how a
 * value is parsed: number, colour, enum or list. The elements of a list go through the same
 * overloads.
 */
#pragma once

#include "platform/core/EnumName.h"
#include "platform/core/Json.h"
#include "platform/math/Color.h"

#include <nlohmann/json.hpp>

namespace Tessaro::Art {

/// Fills the fields of a design from its document. A field whose key is absent keeps its value.
class DesignReader {
public:
    explicit DesignReader(const Platform::Json& values) : _values(values) {}

    template <class T>
    void operator()(const char* key, T& field) const {
        // Tested first, because a const document must not be indexed by a missing key.
        if (_values.contains(key)) Parse(_values[key], field);
    }

private:
    static void Parse(const Platform::Json& value, float& number) { number = value.get<float>(); }

    /// "#RRGGBB".
    static void Parse(const Platform::Json& value, Platform::Color& color) {
        // Drops the leading # and reads the rest as hexadecimal, so "#FF8A2B" becomes 0xFF8A2B.
        color = Platform::Color::Hex(std::stoul(value.get<std::string>().substr(1), nullptr, 16));
    }

    template <class Enum>
    requires std::is_enum_v<Enum>
    static void Parse(const Platform::Json& value, Enum& choice) {
        const std::optional named = Platform::EnumFromName<Enum>(value.get<std::string>());
        if (!named) throw std::invalid_argument("A design names an unknown style: " + value.dump());
        choice = *named;
    }

    template <class T>
    static void Parse(const Platform::Json& values, std::vector<T>& list) {
        // Appends to whatever the list already holds.
        for (const Platform::Json& value : values)
            Parse(value, list.emplace_back());
    }

    // Not a copy, so the document must outlive the reader.
    const Platform::Json& _values;
};

} // namespace Tessaro::Art
