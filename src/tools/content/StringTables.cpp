/*
 * Reads lines of text in several languages and writes one JSON table for each language. All
 * sources are checked and collected in memory before the first table is written, so a bad line
 * leaves the existing tables alone. Keys must be unique across all sources, not just within one.
 */
#include "tools/content/StringTables.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace Tessaro::Content {

void WriteStringTables(const Path& folder, const std::vector<Path>& sources) {
    // The order is that of the columns after the key, and the names become the file names.
    constexpr std::array Languages{"eng", "kor"};
    std::array<nlohmann::json, Languages.size()> items;
    // Without this, a run that finds no strings would write null instead of an empty list.
    items.fill(nlohmann::json::array());
    std::map<std::string, std::string> placeOfKey;

    for (const Path& source : sources) {
        int lineNumber = 0;
        for (const std::string& line : Split(ReadFile(source), '\n')) {
            // Counted before any line is skipped, so the number matches the source file.
            const std::string place = fmt::format("{}:{}", source.string(), ++lineNumber);
            if (line.empty() || line.starts_with('#')) continue;

            const auto columns = Split(line, '|');
            // Split keeps empty pieces, so a blank translation is caught here, as is a text that
            // contains "|" itself.
            if (columns.size() != Languages.size() + 1 || std::ranges::count(columns, "") > 0)
                throw std::runtime_error(place + ": expected \"key | English | Korean\"");
            const std::string& key = columns[0];
            if (const auto [first, isNew] = placeOfKey.emplace(key, place); !isNew)
                throw std::runtime_error(fmt::format("{}: \"{}\" is already defined at {}", place, key, first->second));

            for (std::size_t language = 0; language < Languages.size(); ++language)
                items[language].push_back({{"key", key}, {"value", columns[language + 1]}});
        }
    }

    for (std::size_t language = 0; language < Languages.size(); ++language)
        WriteFile(folder / fmt::format("{}.txt", Languages[language]),
                  nlohmann::json{{"items", items[language]}}.dump(1));
}

} // namespace Tessaro::Content
