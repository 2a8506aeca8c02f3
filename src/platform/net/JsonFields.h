#pragma once

/// Strict mapping between plain structs and JSON. A struct takes part through one function in its own namespace,
///
///     void MapFields(auto& map, Platform::Is<Goods> auto& it) { map("gold", it.gold)("crank", it.crank); }
///
/// which serves reading and writing alike and fixes the order of the keys. Reading skips unknown keys and leaves a
/// field alone when its key is absent or null; any other mismatch, a number out of range included, throws.
///
/// This header pulls in the whole JSON library: include it from .cpp files only.

#include "platform/core/Json.h"

#include <concepts>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <utility>

namespace Platform {

/// `T` is `Record`, const or not.
template <typename T, typename Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

/// A text is not JSON or has the wrong shape. The message names keys but quotes no value, so it is safe to log.
struct JsonMismatch : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <typename T>
void ReadJson(const Json& json, T& value);

template <typename T>
Json WriteJson(const T& value);

struct JsonFieldReader {
    const Json& object;

    JsonFieldReader& operator()(const char* key, auto& field) {
        const auto found = object.find(key);
        if (found == object.end() || found->is_null()) return *this;
        try {
            ReadJson(*found, field);
        } catch (const JsonMismatch& mismatch) {
            throw JsonMismatch(std::string(key) + ": " + mismatch.what());
        }
        return *this;
    }
};

struct JsonFieldWriter {
    Json object = Json::object();

    JsonFieldWriter& operator()(const char* key, const auto& field) {
        object[key] = WriteJson(field);
        return *this;
    }
};

namespace JsonDetail {

template <typename T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

template <typename T>
concept Dictionary = std::same_as<T, std::map<std::string, typename T::mapped_type>>;

inline void Expect(bool holds, const char* what) {
    if (!holds) throw JsonMismatch(std::string("expected ") + what);
}

template <std::integral T>
T ReadInteger(const Json& json) {
    Expect(json.is_number_integer(), "a whole number");
    Expect(json.is_number_unsigned() ? std::in_range<T>(json.get<std::uint64_t>())
                                     : std::in_range<T>(json.get<std::int64_t>()),
           "a smaller number");
    return json.get<T>();
}

} // namespace JsonDetail

template <typename T>
void ReadJson(const Json& json, T& value) {
    using namespace JsonDetail;
    if constexpr (std::same_as<T, bool>) {
        Expect(json.is_boolean(), "true or false");
        value = json.get<bool>();
    } else if constexpr (std::integral<T>) {
        value = ReadInteger<T>(json);
    } else if constexpr (std::floating_point<T>) {
        Expect(json.is_number(), "a number");
        value = json.get<T>();
    } else if constexpr (std::same_as<T, std::string>) {
        Expect(json.is_string(), "a text");
        value = json.get<std::string>();
    } else if constexpr (Optional<T>) {
        value.reset();
        if (!json.is_null()) ReadJson(json, value.emplace());
    } else if constexpr (Dictionary<T>) {
        Expect(json.is_object(), "an object");
        value.clear();
        for (auto entry = json.begin(); entry != json.end(); ++entry)
            ReadJson(entry.value(), value[entry.key()]);
    } else if constexpr (std::ranges::range<T>) {
        Expect(json.is_array(), "a list");
        value.clear();
        for (const auto& entry : json) {
            if (entry.is_null()) continue;
            typename T::value_type element{};
            ReadJson(entry, element);
            value.insert(value.end(), std::move(element));
        }
    } else {
        Expect(json.is_object(), "an object");
        JsonFieldReader reader{json};
        MapFields(reader, value);
    }
}

template <typename T>
Json WriteJson(const T& value) {
    using namespace JsonDetail;
    if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
        return value;
    } else if constexpr (Optional<T>) {
        return value ? WriteJson(*value) : Json();
    } else if constexpr (Dictionary<T>) {
        auto object = Json::object();
        for (const auto& [key, entry] : value)
            object[key] = WriteJson(entry);
        return object;
    } else if constexpr (std::ranges::range<T>) {
        auto list = Json::array();
        for (const auto& entry : value)
            list.push_back(WriteJson(entry));
        return list;
    } else {
        JsonFieldWriter writer;
        MapFields(writer, value);
        return std::move(writer.object);
    }
}

/// Parses a text from outside. Throws `JsonMismatch` when it is not JSON or is nested absurdly deep.
Json ParseUntrustedJson(std::string_view text);

/// Compact text, in which bytes that are not UTF-8 become the replacement character.
std::string ToJsonText(const Json& json);

template <typename T>
T JsonAs(const Json& json) {
    T value{};
    ReadJson(json, value);
    return value;
}

} // namespace Platform
