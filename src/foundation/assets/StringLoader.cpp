/*
 * Fills a dictionary of texts for the device's language and looks keys up in it. The constructor
 * stores the language in the prefs, reads it back and loads the matching file; ParseTable turns
 * the JSON into items, and Add cleans each one and stores it. A bad item is logged and its
 * exception goes on to the caller, so it also ends the constructor.
 */
#include "foundation/assets/StringLoader.h"

#include "foundation/CDebug.h"
#include "foundation/Prelude.h"
#include "foundation/prefs/TessaroPref.h"
#include "platform/core/Application.h"
#include "platform/core/Format.h"
#include "platform/storage/Resources.h"

#include <nlohmann/json.hpp>

namespace Tessaro::Scripts {
namespace {

// Text of blanks alone returns early, because substr would throw on npos. For " ab " the first and
// last letters are at 1 and 2, so the length is 2 - 1 + 1 = 2.
std::string Trimmed(const std::string& text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const auto first = text.find_first_not_of(Blanks);
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// The marker is two characters, a backslash and an n. The search goes on from the same index,
// which now holds a real line break and cannot match again, so the loop ends.
std::string WithLineBreaks(std::string text) {
    constexpr std::string_view Marker = "\\n";
    for (auto at = text.find(Marker); at != std::string::npos; at = text.find(Marker, at))
        text.replace(at, Marker.size(), "\n");
    return text;
}

// Throws when "items" is absent. A member that is absent or not a string becomes nullopt, and Add
// decides what that means.
StringData ParseTable(const Json& table) {
    const auto text = [](const Json& item, const char* member) -> std::optional<std::string> {
        if (!item.contains(member) || !item[member].is_string()) return std::nullopt;
        return item[member].get<std::string>();
    };
    StringData data;
    for (const Json& item : table.at("items"))
        data.items.push_back({text(item, "key"), text(item, "value")});
    return data;
}

void FindError(const std::string& key) {
    CDebug::LogError("Cannot find key : " + key);
}

} // namespace

// The language must be set before it is read back, since its value picks the file.
StringLoader::StringLoader() {
    SetCurrentLanguage();
    const LanguagesType language = TessaroPref::GetCurrentLan();
    if (language == LanguagesType::eng || language == LanguagesType::kor)
        LoadStringFile(Format("lan/{0}.txt", language));
    else
        CDebug::LogError(Format("Not supported language : {0}", language));
}

void StringLoader::SetCurrentLanguage() {
    TessaroPref::SetCurrentLan(Use<Application>().Device.language == "ko" ? LanguagesType::kor : LanguagesType::eng);
}

// Items go in one by one, so those before a bad item stay in the dictionary when this throws.
void StringLoader::LoadStringFile(const std::string& path) {
    for (const StringItem& item : ParseTable(Use<Resources>().ReadJson(path)).items) {
        try {
            Add(item);
        } catch (const std::invalid_argument& error) {
            CDebug::LogError(Format("e :{0}, {1}, {2}", error.what(), item.key.value_or(""), item.value.value_or("")));
            throw;
        }
    }
}

// Keys are compared after trimming, so "ok" and " ok " clash, and emplace keeps the first. A
// missing value is allowed and stored as empty text.
void StringLoader::Add(const StringItem& item) {
    if (!item.key) throw std::invalid_argument("The key is missing");
    if (!_stringDic.emplace(Trimmed(*item.key), WithLineBreaks(Trimmed(item.value.value_or("")))).second)
        throw std::invalid_argument("The key is taken");
}

// The key is looked up untrimmed, so it has to match the trimmed form that Add stored.
std::string StringLoader::GetString(const std::string& key) const {
    const auto found = _stringDic.find(key);
    if (found != _stringDic.end()) return found->second;
    FindError(key);
    return {};
}

} // namespace Tessaro::Scripts
