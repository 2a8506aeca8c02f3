/*
 * Keeps the values in a map and mirrors the whole map to one JSON file. The constructor loads the
 * file once; from then on lookups are answered from memory, and each change rewrites the file
 * through `Save`.
 */
#include "platform/storage/Preferences.h"

#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace Platform {
namespace {

constexpr std::string_view FileName = "preferences.json";

} // namespace

Preferences::Preferences() : Preferences(Use<DataFolder>()) {}

Preferences::Preferences(const DataFolder& folder) : _folder(folder) {
    Load();
}

void Preferences::DeleteAll() {
    _values.clear();
    Save();
}

void Preferences::Load() {
    const auto text = _folder.Read(FileName);
    if (!text) return;

    // With exceptions off, malformed text gives a discarded value, which is no object either, so
    // one test covers both.
    const auto document = nlohmann::json::parse(*text, nullptr, false);
    if (!document.is_object())
        throw StorageError(_folder.PathOf(FileName).string() +
                           " is damaged. Restore it from a backup, or delete it to sign in afresh");

    // Nulls, arrays and nested objects match no branch and are gone from the file after the next
    // `Save`.
    for (const auto& [key, value] : document.items()) {
        if (value.is_boolean()) _values[key] = value.get<bool>();
        if (value.is_number_integer()) _values[key] = value.get<std::int64_t>();
        if (value.is_number_float()) _values[key] = value.get<double>();
        if (value.is_string()) _values[key] = value.get<std::string>();
    }
}

void Preferences::Store(std::string_view key, Value value) {
    const auto entry = _values.find(key);
    // After a failed save even an unchanged value goes on, to try the disk again.
    if (entry != _values.end() && entry->second == value && !_saveFailed) return;
    _values.insert_or_assign(std::string(key), std::move(value));
    Save();
}

void Preferences::Save() {
    auto document = nlohmann::json::object();
    for (const auto& [key, value] : _values)
        document[key] = std::visit([](const auto& held) { return nlohmann::json(held); }, value);

    try {
        // `replace` substitutes invalid UTF-8, where the default would throw.
        _folder.Write(FileName, document.dump(1, ' ', false, nlohmann::json::error_handler_t::replace));
        _saveFailed = false;
    } catch (const StorageError& error) {
        // Logs only the first of several failures in a row.
        if (!std::exchange(_saveFailed, true)) Log::Error(error.what());
    }
}

} // namespace Platform
