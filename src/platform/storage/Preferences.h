#pragma once

#include "platform/core/System.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Platform {

class DataFolder;

/// Typed values under text keys: bool, whole numbers, float, double and text. Every change is on the disk when its
/// setter returns. When the disk refuses it, the error is logged, the file keeps its earlier contents and the value
/// lives in memory until a later write succeeds. Main thread only.
class Preferences : public System {
public:
    using Value = std::variant<bool, std::int64_t, double, std::string>;

    /// Opens the store in the engine's `DataFolder`.
    Preferences();

    /// Throws `StorageError` when the file is damaged: starting empty would overwrite the key to a guest's account.
    explicit Preferences(const DataFolder& folder);

    /// The value of a key; nothing when the key is missing or holds another kind of value.
    template <class T>
    std::optional<T> Find(std::string_view key) const {
        const auto entry = _values.find(key);
        if (entry == _values.end() || !std::holds_alternative<Stored<T>>(entry->second)) return std::nullopt;
        return static_cast<T>(std::get<Stored<T>>(entry->second));
    }

    template <class T>
    void Set(std::string_view key, const T& value) {
        Store(key, static_cast<Stored<T>>(value));
    }

    void DeleteAll();

private:
    template <class T>
    using Stored =
        std::conditional_t<std::is_same_v<T, bool>, bool,
                           std::conditional_t<std::is_integral_v<T> || std::is_enum_v<T>, std::int64_t,
                                              std::conditional_t<std::is_floating_point_v<T>, double, std::string>>>;

    void Load();
    void Store(std::string_view key, Value value);
    void Save();

    const DataFolder& _folder;
    std::map<std::string, Value, std::less<>> _values;
    bool _saveFailed = false;
};

} // namespace Platform
