#pragma once

#include <any>
#include <concepts>
#include <string>

namespace Tessaro {

/// What a bus event carries: nothing, or one value that is read back as exactly the type it went in as.
class Payload {
public:
    Payload() = default;
    Payload(const char* text) : _value(std::string(text)) {}
    Payload(std::string_view text) : _value(std::string(text)) {}
    template <class T>
    requires(!std::same_as<T, Payload>) Payload(T value) : _value(std::move(value)) {}

    bool IsEmpty() const { return !_value.has_value(); }

    /// Null when the payload is empty or of another type.
    template <class T>
    const T* Find() const {
        return std::any_cast<T>(&_value);
    }

    /// Throws std::bad_any_cast when the payload is empty or of another type.
    template <class T>
    const T& As() const {
        return std::any_cast<const T&>(_value);
    }

private:
    std::any _value;
};

} // namespace Tessaro
