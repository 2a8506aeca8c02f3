#pragma once

#include "platform/storage/Preferences.h"

namespace Tessaro {

/// A key of the stored preferences with its one type and its default. For the accessor classes in this folder only.
template <class T>
struct PrefKey {
    std::string_view name;
    std::conditional_t<std::is_same_v<T, std::string>, std::string_view, T> fallback{};

    std::optional<T> Find() const { return Platform::Use<Platform::Preferences>().Find<T>(name); }
    T Get() const { return Find().value_or(T(fallback)); }
    void Set(const T& value) const { Platform::Use<Platform::Preferences>().Set(name, value); }
    void Add(const T& amount) const { Set(Get() + amount); }
};

} // namespace Tessaro
